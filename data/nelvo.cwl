About,re
Actinium,ac
All right,ok
Ante meridiem,am
Antimony,sb
Atop,on
Autopsy,pm
Bachelor of Arts,ab
Bachelor of Science,bs
Barium,ba
Be quiet,sh
Behold,lo
Belonging to,of
Belonging to me,my
Berkelium,bk
Bismuth,bi
Bromine,br
Californium,cf
Centimeter,cm
Cesium,cs
Chlorine,cl
Chromium,cr
Commercial,ad
Compact disk,cd
Copper,cu
Curie,ci
Dad,pa
Direct current,dc
Disc jockey,dj
Displaced person,dp
District attorney,da
Doctor,md
Doctor of Divinity,dd
Doctor of Optometry,od
Edge tool,ax
Ego's partner,id
Einsteinium,es
Erbium,er
Exclamation,oh
Exist,be
Exists,is
Fecal matter,bm
Former partner,ex
Forty,xl
Four,iv
Fourth note,fa
Francium,fr
Frequency modulation,fm
Gadolinium,gd
General practitioner,gp
Germanium,ge
Gigabit,gb
Gold,au
Gram,gm
Greek letter,mu
,nu
,pi
,xi
Half an em,en
Headquarters,hq
Hello,hi
Hertz,hz
Hesitant sound,um
Hesitation,uh
Hey,yo
High frequency,hf
Horsepower,hp
Hour,hr
In the place,at
Indefinite article,an
Information science,ip
Internet Explorer,ie
Iridium,ir
Iron,fe
Junior,jr
Junior varsity,jv
Kitchen police,kp
Knockout,ko
Krypton,kr
Laugh,ha
Lava,aa
Lawrencium,lr
Lead,pb
Leave,go
Lithium,li
Lutetium,lu
Megabit,mb
Megahertz,mc
Mercury,hg
Military policeman,mp
Milligram,mg
Mister,mr
Mum,ma
National Trust,nt
Near,by
Negative,no
Neptunium,np
New Jersey,nj
Nickel,ni
Niobium,nb
Northwest,nw
Not down,up
Obstetrics,ob
Otherwise,or
Ouch,ow
Palladium,pd
Pardon,eh
Perform,do
Personal computer,pc
Petty officer,po
Phonograph record,lp
Platinum,pt
Plutonium,pu
Post exchange,px
Postscript,ps
Printing unit,em
Provided that,if
Radium,ra
Recreational vehicle,rv
Registered nurse,rn
Rhesus factor,rh
Rhode Island,ri
Rubidium,rb
Ruthenium,ru
Samarium,sm
Santa's laugh,ho
Secret Service,ss
Selenium,se
Seventh note,ti
Shanghai dialect,wu
Shot,bb
Sigh of relief,ah
Silicon,si
Silver,ag
Sixth note,la
Sodium,na
Southwest,sw
Strontium,sr
Tantalum,ta
Television,tv
Thallium,tl
That man,he
That thing,it
Therefore,so
Third note,mi
Thorium,th
Thulium,tm
Tin,sn
Toward,to
Trusteeship Council,tc
Tuberculosis,tb
Ultraviolet,uv
United Kingdom,uk
United Nations,un
While,as
Within,in
Xenon,xe
Yes,ay
You and I,we
You and me,us
You of old,ye
Yours truly,me
Ytterbium,yb
Zinc,zn
Zirconium,zr
Accountant,cpa
Acorn tree,oak
Acquire,get
Add together,tot
Address,url
Admirer,fan
Adult male,man
Adversary,foe
Affirmative,yea
,yes
Airliner,jet
Allow,let
Also,too
And not,nor
Anger,ire
Animal foot,paw
Animal product,lac
Animal skin,fur
Annex,ell
Annoy,irk
,vex
Aortic aneurysm,aaa
Apply,use
Arrest,nab
Artillery,gun
At present,now
Athletic facility,gym
Attempt,try
Automobile,car
Avoirdupois unit,ton
Away,off
Balk,jib
Bark,yap
Barrel,keg
,tun
Be in debt,owe
Be seated,sit
Beam,ray
Beer,ale
Belonging to him,his
Belonging to it,its
Belonging to us,our
Billiard stick,cue
Black tie,tux
Bleat,baa
Blend,mix
Bodily fluid,pus
Body of water,bay
,sea
Bomb,zap
Bowel,gut
Boy,lad
Bronze,tan
Buddy,pal
Buffer solution,pbs
Bulge,jut
Bully,yob
Bum,git
Burgle,rob
Burst,pop
Business,job
Bustle,ado
Butt,ram
By way of,via
Call,cry
Camp bed,cot
Canine,dog
Catch,net
Cathode-ray tube,crt
Central Time,cst
Central bank,fed
Central processor,cpu
Cereal,rye
Cereal grass,oat
Chart,map
Chest,pyx
Chest bone,rib
Chewy sweet,gum
Child,kid
Chlorofluorocarbon,cfc
Church bench,pew
Circuit,lap
Clairvoyance,esp
Clan,kin
Clever remark,mot
Climbing plant,ivy
Closet,loo
Clothe,tog
Colloid,sol
Colony insect,ant
Command post,ghq
Compete,vie
Con,gyp
Concealed,hid
Conger,eel
Conifer,fir
,yew
Constrictor,boa
Consumer price index,cpi
Cook in fat,fry
Cooking utensil,pan
Cooking vessel,pot
Coral reef,cay
Core,nub
Corporate executive,ceo
Couple,two
Cover,lid
Craft,art
Crafty,sly
Creation,art
Cricket club,bat
Crimson,red
Crowd,mob
Crude,oil
Crush,jam
Cult,fad
Current unit,amp
Cushion,pad
Cut of pork,ham
Cutting tool,saw
Dairy animal,cow
Dandy,fop
Day before,eve
Decade,ten
Deed,act
Definite article,the
Defraud,con
Deity,god
Delivery vehicle,van
Demilitarized zone,dmz
Demure,coy
Department of State,dos
Digit,toe
Digital audiotape,dat
Digital display,lcd
Dignitary,vip
Dined,ate
Distress signal,sos
Dose,tab
Doze,nap
Dress,don
Drift,err
Drink,bib
,sip
Drone,hum
Droop,sag
Drunk,sot
Dunk,dip
Eastern Time,est
Easy lay,max
Edge,hem
,rim
Edge tool,axe
Edible nut,cob
Electrocardiogram,ecg
,ekg
Electroencephalogram,eeg
Embrace,hug
Emotion,joy
Encountered,met
Enquire,ask
Epoch,era
Equality,par
Equipment failure,dud
Era,age
Every one,all
Excavate,dig
Excavated,dug
Exclamation,oho
Executive department,hhs
,hud
Exist,are
Existed,was
Expert,ace
Explosive device,ied
Extremely pleasing,fab
Eye infection,sty
Faint,dim
Fairy,fay
Fall back,ebb
,lag
Farewell,bye
Fashion,way
Fastener,pin
Faucet,tap
Favourite,pet
Feline,cat
Fellow,guy
Female deer,doe
Female fowl,hen
Female sibling,sis
Fib,lie
Figure,bod
Finish,end
Fire residue,ash
Fixed charge,fee
Flightless bird,emu
Flipper,fin
Floor cover,mat
Flower,bud
Flying mammal,bat
Flying saucer,ufo
Fodder,hay
Food fish,cod
For each,per
For what reason,why
Forbid,nix
Form of address,mrs
Freeze,ice
Frequently,oft
Frozen,icy
Frozen water,ice
Fruit stone,pit
G-force,gee
Gaming cube,die
Genius,wiz
Geological time,eon
Given,apt
Glass container,jar
Goal,aim
Good health,vim
Gossip,gab
Grade point average,gpa
Gratuity,tip
Green goods,veg
Grippe,flu
Grow old,age
Guided,led
Guided missile,abm
,sam
Gullet,maw
Hairpiece,wig
Half dozen,six
Hallucinogen,lsd
Hankering,yen
Haul,tow
Headdress,cap
,hat
Health insurance,hmo
Heavens,sky
Help,aid
Hemorrhagic fever,vhf
Hideaway,den
Hint,tip
Hit,pip
Hole,pit
Honey maker,bee
Hostel,inn
Hound,cad
However,but
Howler,wow
Humor,wit
Illumination unit,lux
Impair,mar
Important person,sun
In favour of,for
In no way,not
In the past,ago
In what way,how
Independent agency,cia
,epa
,fcc
,ftc
,icc
,ssa
Initial offering,ipo
Inlet,bay
Insane,mad
Insect,bug
Insecticide,ddt
Intensive care unit,icu
Intrauterine device,iud
Ironic,wry
Jelly,gel
Jewel,gem
Jitney,bus
Joke,gag
Joker,wag
Juniper spirit,gin
Kernel,nut
Kind of person,ilk
King,rex
Kiss of life,cpr
Knock,rap
Label,tag
Large,big
Lay,put
,set
Layer,ply
Lick up,lap
Lie,fib
Light brown,tan
Light tap,pat
Lighted,lit
Limb,arm
Line,row
Listener,ear
Lock opener,key
Lout,oaf
Low island,key
Lyric poem,ode
Magic spell,hex
Male offspring,son
Male sheep,ram
Man of means,nob
Mandible,jaw
Manpower,men
Mariner,gob
Marry,wed
Marsh,fen
Marsh elder,iva
Massage,rub
Master in Business,mba
Mat,rug
Merriment,fun
Mesh,net
Might,may
Military action,war
Million,meg
Mire,mud
Mist,fog
Morning moisture,dew
Mortal sin,ira
Most valuable player,mvp
Mountain,alp
,ben
Mountain Time,mst
Mountain pass,col
Mouth edge,lip
Mug,cup
Mummy,mom
Mutt,cur
Navigational system,gps
Nickname,dub
Night bird,owl
No,nay
Not,non
Not anti,pro
Not cooked,raw
Not dry,wet
Not even,odd
Not glad,sad
Not good,bad
Not high,low
Not in,out
Not many,few
Not near,far
Not old,new
Not thin,fat
Not wet,dry
Not young,old
Note,jot
Nothing,nil
Nucleotide,atp
Obtained,got
Occur,hap
Ocean,sea
Official,ref
,ump
Ooze,goo
Opening,gap
Opposition,inc
Organ of sight,eye
Ovum,egg
Owned,had
Owns,has
Pacific Time,pst
Paddle,oar
Pair,duo
Pale,wan
Pan,wok
Paradoxical sleep,rem
Paraphernalia,rig
Parcel,lot
Pass away,die
Pasture,lea
Pat,tap
Pen fluid,ink
Pen point,nib
Performed,did
Pester,nag
Philosophy,ism
Photo,pic
Physician,doc
Pilgrimage,haj
Pimple,zit
Pitcher,jug
Pixie,elf
Plant,sow
Plaything,toy
Plead,beg
Plus,and
Poem,ode
Poke,jab
Pole,rod
Polish,wax
Political movement,plo
Polymer,dna
Polyvinyl chloride,pvc
Pop,dad
Possess,own
Practical nurse,lpn
Prefer,opt
Preserve,jam
Primate,ape
Principle,yin
Prise,pry
Prisoner of war,pow
Prohibit,ban
Promissory note,iou
Prompt,cue
Propose a payment,bid
Puke,bum
Purchase,buy
Purpose,end
Put down,lay
Put up,can
Pyx chest,pix
Race,hie
Racket,din
Raincoat,mac
Ramble,jog
Rascal,imp
Read-only memory,rom
Realize,see
Recent or new,neo
Red deer,elk
Reduce,cut
Regret,rue
Repair,fix
Republican Party,gop
Resistance unit,ohm
Revenue enhancement,tax
Rowing blade,oar
Royal Air Force,raf
Rudiment,abc
Run,lam
Rural free delivery,rfd
Saddle horse,dun
Saloon,bar
Scheduled to arrive,due
Sea bird,auk
Sebaceous cyst,wen
Seed case,pod
Seed vessel,bur
Self-importance,ego
Sense organ,ear
Shack,hut
Shade,hue
Sick,ill
Sign language,asl
Sign of assent,nod
Silent,mum
Single,one
Single-reed woodwind,sax
Sister,nun
Skip,hop
Sleep,kip
Slime eels,hag
Slippery fish,eel
Slow,bog
Sly animal,fox
Small amount,dab
Small boat,gig
Small piece,bit
Smoked salmon,lox
Snap up,hog
Snow runner,ski
Soak,sop
Sorrow,woe
Spark,arc
Speck,dot
Sphere,orb
Spinning toy,top
Sport utility,suv
Sprightliness,pep
Sprint,run
Spur,gad
Squid's cloud,ink
Stakes,bet
Standard pressure,atm
State of matter,gas
Step,pas
Still,yet
Stitch,sew
Stomach,tum
Sty,pen
Suit,fit
Summit,top
Supporter,fan
Sweet fruit,fig
Swine,pig
Syphilis,pox
Take in food,eat
Tally,rbi
Tame animal,pet
Tank,vat
Tankard,mug
Tape recorder,vcr
Tatter,rag
Tavern,pub
Taxi,cab
Tear,rip
Technical knockout,tko
Teeny,wee
Tell,say
Tender loving care,tlc
Tent pin,peg
That man,him
That woman,her
,she
The Way,tao
Thin out,lop
Timid,shy
Tomography,mri
Tooth,cog
Top card,ace
Total,sum
Tough guy,ted
Transgression,sin
Treasure,gem
Tree juice,sap
Tree trunk,log
Trendy,hip
Trick,fob
Trinitrotoluene,tnt
Triumph,win
Turf,sod
Twenty-four hours,day
Twitching,tic
US writer,poe
Ultrahigh frequency,uhf
Undercover agent,spy
Undergarment,bra
United States,usa
United States Navy,usn
Unity,one
User interface,gui
Vase,urn
Very low frequency,vlf
Vestment,alb
Viral infection,hiv
Wages,pay
Was seated,sat
Watering hole,spa
Weekday,fri
,mon
Weight unit,tod
Whelp,pup
Which person,who
Whichever,any
Wildebeest,gnu
Wing,ala
Winged insect,fly
Wipe up,mop
Wonderment,awe
Wordplay,pun
Work unit,erg
World Wide Web,www
World organization,cis
,oas
,wto
Wreath,lei
Writing paper,ola
Writing tool,pen
Yank,tug
Yelp,yip
Yes,aye
Young bear,cub
Abode,home
Abominable snowman,yeti
Abut,butt
Acclaim,hail
Ache,hurt
Acidify,sour
Acoustic device,bell
Acquires,gets
Adds together,tots
Adipose tissue,flab
,mons
Adjoin,abut
Adjutant,aide
Admire,envy
Admonish,warn
Adventure story,saga
Adversaries,foes
Affirmatives,yeas
Afresh,anew
Aftermath,wake
Age,dote
Agile,spry
Aid,help
Air current,gust
,wind
Air mattress,lilo
Air pollution,smog
Alcoholic drink,brew
Alimentary paste,orzo
Alleviate,ease
Aloha,ciao
Alumna,grad
Amino acid,dopa
Amorphous shape,blob
Amphetamine,meth
Ampule,vial
Animal foot,hoof
Animal group,herd
Animal skins,furs
Annexes,ells
Annoy,nark
,rile
Antacid,tums
Antiaircraft,flak
Apiece,each
Appear,look
,seem
Appendage,fang
,limb
Applies,uses
Aptly,ably
Aquatic bird,swan
Aquatic vertebrate,fish
Ardor,zeal
Area unit,acre
Arithmetic operation,plus
Arrests,nabs
Articulated lorry,semi
Artifice,ruse
Askew,awry
Assert,aver
,avow
Assist,abet
Associate,link
At any time,ever
At that time,then
Atomic warhead,nuke
Attentiveness,heed
Attic,loft
Attractive force,bond
Aura,vibe
Automobiles,cars
Average,norm
Awful,dire
Baby bed,crib
Back talk,sass
Backbone,guts
Bait,razz
,twit
Balks,jibs
Ball,prom
Ballistic missile,icbm
Ballot,vote
Ballpoint,biro
Ballyhoo,hype
Baloney,bosh
,tosh
Bang,bash
,clap
,slam
Banter,josh
Barb,jibe
Bare,nude
Barefaced,bald
Barrel,cask
Barrels,kegs
,tuns
Baseball team,club
Bass horn,tuba
Be agitated,roil
Beams,rays
Bean curd,tofu
Bearing,mien
Beckon,wave
Bed down,doss
Beers,ales
Beg,pray
Beget,sire
Beginner,tyro
Beige,ecru
Belch,burp
Bellow,bawl
Bellowing,yowl
Beloved,dear
Bendable,waxy
Berth,post
Bickering,spat
,tiff
Bicycle,bike
Bill of fare,menu
Billiards,pool
Bingo,keno
Bitter,acid
Bitterness,gall
Blockage,plug
Bloodstained,gory
Blot,daub
Blow,huff
Blow over,fade
Blue jack,coho
Blue-green,cyan
Blunder,boob
,goof
Bluster,brag
,tout
Board game,ludo
Body covering,hair
,skin
Body of water,gulf
,lake
Bogus,fake
Bombs,zaps
Boom,roar
Boost,hike
Boot out,oust
Booty,loot
,swag
Boss,baas
Bottom,heel
Bound,jump
,leap
Boundary line,mete
Bouquet,posy
Box,loge
Boyfriend,beau
Branching,fork
Break,bust
Breakers,surf
Breathe,sigh
Bring together,join
Broad,wide
Brown algae,kelp
Brownness,puce
Brusque,curt
Bucket,pail
Buddy,chum
Budge,stir
Bugle call,taps
Build up,gird
Built in bed,bunk
Built up,girt
Bulges,juts
Bullet,slug
Bum,hobo
Bum about,loaf
Bump off,slay
Bunch,gang
Bundle,bale
Bunkum,guff
Burden,load
,onus
Business,firm
Buss,kiss
But,just
,only
Buzzword,cant
Cabbage,chou
Cajole,coax
Call,name
,yell
Calorie-free,lite
Canine,wolf
Canines,dogs
Canvas,tarp
Capsule,boll
Car,auto
Card game,faro
Carrier bag,sack
Carry out,take
Cartridge holder,clip
Catch,grab
,pawl
,snag
Category,kind
,sort
Cattle,beef
,cows
,kine
,oxen
Cause to die,kill
Cause to flee,rout
Cavort,lark
,romp
Cease,quit
Celery cabbage,napa
Celestial body,star
Cereal grasses,oats
Chalcedony,onyx
Change by reversal,undo
Change course,gybe
Change form,bend
Change of location,flow
Change surface,curl
Changed form,bent
Chap,gent
Character,hero
,role
,type
Chase away,shoo
Cheat,bilk
Chew the fat,chat
Chief,capo
Child,tyke
Chime,gong
Chock up,cram
Chromatic color,pink
Chuck,eats
Chunk,clod
,glob
,lump
Church,kirk
Church benches,pews
Churl,boor
Cicatrix,scar
Circle,band
Circuit,tour
Circular function,sine
City district,slum
Civil wrong,tort
Claim,dibs
Clammy,dank
Clams,kale
,pelf
Claptrap,blah
Clarified butter,ghee
Classy,posh
Clean or organized,neat
Clean up,tidy
Clean-cut,trig
Cleansing agent,soap
Cleat,calk
Cliff,crag
Clod,clew
Close,shut
Closely confined,pent
Clothed,clad
Clue,sign
Clunk,thud
Cluster,knot
Clutches,grip
Coagulate,clot
Coalition,bloc
Cobble,sett
Coffee,java
Cogwheel,gear
Coil,hank
Collapsible shelter,tent
Collar,ruff
Commiseration,pity
Common fraction,half
Common people,folk
Commoner,pleb
Commons,park
Compartment,cell
Competed,vied
Competes,vies
Composition,opus
Compression,mpeg
Con,rook
,scam
Conceal,hide
Conceited,vain
Conduit,flue
,tube
Confess,fink
Confront,face
Confusion,haze
Congeal,jell
Congest,clog
Connective tissue,bone
Cons,gyps
Consciousness,self
Considerateness,tact
Content word,noun
,verb
Contradict,deny
Contribute,lend
Contributed,lent
Contribution,alms
Control,bate
Convention,rule
Cook,chef
Cooking utensils,pans
Coquette,minx
,vamp
Core,gist
Cores,nubs
Cornbread,pone
Corner,nook
Corporation,fdic
,fnma
Corridor,hall
Couch,sofa
Cougar,puma
Cover,deal
,plow
Covering material,lino
Cow barn,byre
Crack,tops
Crafty,foxy
,wily
Crest,comb
Cried,wept
Cringe,funk
Crinkled,wavy
Crock,soot
Crossing,ford
Crosspiece,rung
Crucifix,rood
Crush,beat
,mash
Cry,weep
Crybaby,wimp
Cuckoo,bozo
,zany
Cults,fads
Culture,meme
Culture medium,agar
Cur,mutt
Curb,kerb
Current units,amps
Cut,nick
Czar,tsar
Daft,bats
,loco
,nuts
Dagger,dirk
,kris
Dainty,twee
Dairy product,milk
Dam,weir
Dandies,fops
Dandy,dude
Dart,dash
,flit
Dash,scud
Database,list
Day,date
Dazed,logy
Deal,cope
Decline,wane
Decree,fiat
Deficiency,lack
Defrauds,cons
Delay,wait
Demand,need
Demoniacal,amok
Demonstrate,shew
,show
Den,lair
Depart,vary
Deposit,lode
Deprive,wean
Derive,gain
Descend,fall
Desire,want
Despicable,vile
Destine,doom
Destiny,fate
Destroy,ruin
Detail,item
Deteriorate,wear
Deteriorated,wore
Detest,hate
Diary,blog
Die,conk
Diesel oil,derv
Difficult,hard
Digestive juice,bile
Digits,toes
Diminutive,tiny
Dinghy,dory
Dip,dunk
Dipterous insect,gnat
Dirt,soil
Dirt ball,worm
Discover,hear
Dismantle,raze
Disorderliness,mess
Display,pomp
Disposed,fain
Distort,warp
Dodo,fogy
Dogged,dour
Domestic help,ayah
,maid
Dope,gage
,sens
Doses,tabs
Double,dual
Double reed,oboe
Dozens,gobs
,lots
,tons
,wads
Drag,haul
Drainpipe,trap
Drama,play
Draught,gulp
,swig
Draw,puff
,pull
Drawn,worn
Dreary,drab
Dress,garb
Dresses,dons
Drift,roam
,rove
Drifts,errs
Drill,bore
Drink,down
Drinks,bibs
,sips
Drop down,sink
Dropped down,sank
Droppings,dung
Drowse,doze
Drowsing,dozy
Drub,lick
Drudge,hack
Drunk,wino
Drunks,sots
Duds,togs
Dullard,dolt
Dungaree,jean
Dunks,dips
Dupe,gull
Dweeb,nerd
Eats,grub
Eccentric,geek
Echo,ring
Echoed,rang
Ecstatic,rapt
Eddy,purl
Edge,berm
,brim
Edge tool,adze
Edge tools,axes
Edges,hems
Edible fat,suet
Edible nuts,cobs
Egg cell,ovum
Elbow bone,ulna
Electric light,bulb
Elliptical,oval
Emblem,flag
Employ,hire
Encounter,find
,meet
End,goal
Ended,over
Enjoy,bask
Enquires,asks
Enthrone,vest
Entwine,knit
Epidemic disease,pest
Erode,gnaw
Eschew,shun
Ethereal,aery
Ethnic group,kurd
Exactly,plum
Exalt,laud
Exam,quiz
Exchange,cash
,sell
Exchanged,sold
Exclude,omit
Exclusive,sole
Executive department,usda
Exhibition,expo
Exploit,feat
Exploiter,user
Explosive device,bomb
,mine
Expressway,pike
Extreme point,apex
Extremely dry,brut
Exude,ooze
Factory,mill
Faculty member,prof
Fag end,tail
Fail,miss
Fall loosely,flop
Falls back,ebbs
,lags
False fruit,pear
Fan,buff
Farm building,barn
,coop
Fashion,mode
Fault,flaw
Feel physical pain,ache
Felines,cats
Fellow,chap
Female horse,mare
Field,lawn
Field mouse,vole
Fiend,ogre
Fiesta,luau
Film,scum
Film over,blur
Filth,crud
Fin,five
Finale,coda
Fine,okay
Firm,corp
Fit,gibe
,suit
Fix,cook
,mend
Fixed charges,fees
Flame,fire
Flash,wink
Flick,riff
Flit,dart
Float,raft
Floater,berg
Flog,lash
Floor covers,mats
Flowers,buds
Fluky,iffy
Flush,peak
Flushed,rosy
Flute,fife
Foam,fizz
Fodders,hays
Fog,mist
Fogginess,murk
Foliage,leaf
Following,next
Food fish,shad
,tuna
Food product,curd
,eggs
Food shop,deli
Footwear,boot
,shoe
Foray,raid
Force,hale
,push
Forehead,brow
Foreman,boss
Forenoon,morn
Foreshadow,bode
Forest,wood
Form of address,dona
,frau
Formation,line
,rear
Forth,away
Fortune,luck
Fossil fuel,coal
Fraud,hoax
Fret,fuss
Friar,monk
Fright,fear
Fringe benefit,perk
Frog,toad
Front,prow
Froth,foam
Frown,lour
Fury,rage
Fuss,fret
Gait,pace
Gambit,ploy
Game equipment,ball
Gap,rift
Gape,gawk
,gawp
Garrison,fort
Gasp,pant
Gaunt,bony
Gawk,gape
Genius,whiz
Geographic point,port
Geological formation,cave
Geological times,eons
Get along,fare
Gibe,barb
Give birth,bear
Give out,emit
Gladly,lief
Glandular fever,mono
Glean,reap
Gloat,crow
Glow,burn
Go across,pass
Go up,rise
Gold,gilt
Goo,gunk
Good fortune,boon
Good health,glow
Gooey,icky
Gorge,glut
Graduate,alum
Grain,malt
,rice
Grain sorghum,milo
Grassland,veld
Grave,tomb
Graven image,idol
Grayish brown,fawn
Greasy,oily
Grind,bray
,chew
,moil
,toil
Grind away,swot
Groan,moan
Grommet,loop
Ground forces,army
Grounds,yard
Grouper,hind
Guide,lead
Gull,dupe
Gully,wadi
Gymnastic apparatus,bars
Habit,wont
Hairdo,coif
Hairpieces,wigs
Halt,stop
Halting,lame
Hand,fist
,mitt
Harp,lyre
Harvest,crop
Haul,drag
Hawk,vend
Hazard,risk
Head covering,veil
Headdresses,caps
,hats
Heap,pile
,pyre
Hearken,hark
Heave,heft
Helot,serf
Helps,aids
Hence,thus
Heroic poem,epic
Hick,rube
Hideaways,dens
High tide,neap
Highly excited,agog
Hilarity,glee
Hillside,brae
Hinge joint,knee
Hitch,gimp
,limp
Hither,here
Hits,pips
Hitting,bunt
Hoary,gray
Holding device,vise
Hole,leak
,pore
Hollow,dell
Holy terror,brat
Homework,prep
Hood,goon
,thug
Hook,soak
Hoop,tire
,tyre
Horde,host
Horny structure,claw
Horse cart,dray
Hosiery,sock
Hostels,inns
Hot cereal,mush
Hounds,cads
Howl,wail
,yawl
Howlers,wows
Huff,miff
Huge,vast
Humanities,arts
Humors,wits
Humour,mood
Hurt,harm
Hurting,pain
Husk,bran
Ice mass,floe
Identical,very
Idle,laze
Idol,joss
Ignore,snub
Ill,sick
Illusionist,seer
Image,icon
Impairs,mars
Impose,levy
Impulse,whim
Incline,tend
Inclined plane,ramp
Income tax,fica
Independent agency,nasa
Indolent,lazy
Induce,make
Induced,made
Inexorable,grim
Infant,babe
,baby
Infant death,sids
Infectious disease,yaws
Inferno,hell
Information,fact
Information measure,baud
Inhabit,live
Inheritor,heir
Inlet,cove
Inquiry,poll
Insert,tuck
Instance,case
,time
Inter,bury
Interest,sake
Intertwine,lace
Introduce,pose
Invoice,bill
Invoke,damn
Iota,whit
Irritation,snit
Isinglass,mica
Jab,poke
Jail,poky
Jamboree,gala
Jar,vase
Jazz,trad
Jerk,yank
Jest,joke
,quip
Jewel,ruby
Joint,seam
Joke,jape
,jest
Jokes,gags
Jounce,jolt
Jumpy,edgy
Junk,dust
Junk e-mail,spam
Kaput,gone
Keep,hold
Kept,held
Kerb,curb
Kick,punt
Kin group,clan
Kindred,akin
Kinfolk,sept
King of beasts,lion
Kiss,buss
,snog
Kitchen appliance,oven
Knife,shiv
Knock,bump
Knockout,lulu
Label,mark
Laborer,jack
Labyrinth,maze
Lacking sensation,numb
Lager beer,bock
Landed estate,fief
Lap,cuff
Large person,hulk
Lather,suds
Lavatory,john
Lays,puts
,sets
Leadership,rome
Leaf,page
Lean,tilt
Lease,rent
Legal holiday,xmas
Legume,bean
Lend,loan
Letup,lull
Level,tier
Lick,drub
Lies,fibs
Life,days
Ligament,wire
Light,halo
Lightning,bolt
Like,wish
Likelihood,odds
Likewise,also
Linden tree,lime
Lines,rows
Living,life
Load,lade
Lock,mesh
Lodgings,digs
Long horse,buck
Look,peek
Loop,belt
Loose,free
Lose strength,wilt
Lot,mass
Lounger,mope
Lug,tote
Lump,lout
Lymph gland,node
Magnitude relation,rate
Maintain,keep
Maintained,kept
Maize,corn
Majority,bulk
Male,colt
Male monarch,king
Man of means,toff
Mandible,jowl
Mangled,torn
Manner of speaking,tone
Margarine,oleo
Marijuana,dope
Marine Corps,usmc
Markup language,html
Married woman,wife
Marries,weds
Marshes,fens
Marshy,miry
Mass,mint
Master,lord
Matching,twin
Mature,grow
Matured,grew
Melody,tune
Melt,thaw
Memorization,rote
Mentally healthy,sane
Mention,cite
Mentor,sage
Mesh,lock
Messiness,muss
Metal money,coin
Metric weight unit,gram
,kilo
Metrical unit,iamb
Metropolis,city
Miaow,meow
Microphone,mike
Midday,noon
Military service,navy
Military vehicle,tank
Millions,megs
Mind,nous
Miserable,poor
Misprint,typo
Missile,shot
Misty,hazy
Mitt,hand
Mix,fuse
,meld
Mixture,roux
Moist,damp
Moldiness,must
Mom,mama
Monarch,shah
Money,fund
Mood,sulk
Mop,swab
Moral weakness,vice
Morass,mire
Mouth,beak
Movable barrier,door
,gate
Move stealthily,slip
Movie,film
Mug,toby
Mullet,liza
Multicolored,pied
Mummer,mime
Mush,pulp
Musical notation,clef
Mutts,curs
Nail,brad
Naked,bare
Name,call
,term
Nation,ally
Natural depression,vale
Natural elevation,hill
Natural fiber,bast
Natural object,nest
Near,nigh
Necktie,bola
,bolo
Neglect,fail
Nerd,wonk
Nerve fiber,axon
New World monkey,saki
News,word
Niche,apse
Nick,ding
Nicknames,dubs
Niff,pong
Nigh,near
Nightfall,dusk
Nipple,teat
Noel,yule
Noisemaker,horn
Nonflowering plant,fern
Not alive,dead
Not all,some
Not androgynous,male
Not bad,good
Not beautiful,ugly
Not busy,idle
Not cool,warm
Not dangerous,safe
Not early,late
Not east,west
Not empty,full
Not false,true
Not fast,slow
Not fat,thin
Not few,many
Not fewest,most
Not first,last
Not foolish,wise
Not found,lost
Not good,evil
Not hard,soft
Not hearing,deaf
Not ill,well
Not intense,mild
Not less,more
Not light,dark
Not little,much
Not lively,dull
Not low,high
Not more,less
Not nasty,nice
Not other,same
Not poor,rich
Not pro,anti
Not right,left
Not sad,glad
Not shallow,deep
Not short,long
,tall
Not shut,open
Not slow,fast
Not soft,loud
Not strong,weak
Not tame,wild
Not timid,bold
Not uncertain,sure
Not warm,cool
Not west,east
Not widely known,rare
Not worst,best
Notes,jots
Nothing,zero
Notice,obit
Nucleus,core
Nudge,prod
Null,void
Nut tree,kola
Nutrient,food
Nuts,daft
Observe,note
Occupy,fill
Odd fish,kook
Offering safety,snug
Officials,refs
,umps
Ointment,balm
Okay,fine
Older,aged
Olfactory organ,nose
On one occasion,once
Ooze,goop
Opaque gem,jade
Open-air market,souk
Opening,hole
Opera star,diva
Operate,dial
Operating system,unix
Opinion,eyes
Optical device,lens
Oral exam,viva
Ordinary,fess
Organized religion,cult
Ostentation,ritz
Outdoor game,golf
Outer garment,coat
Pace,gait
Pack,stow
Pad,lard
Paint a picture,reek
Pair,duet
Pairs,duos
Palm tree,coco
Pans,woks
Pant,gasp
Particle,mote
Partition,wall
Pass over,skip
Passageway,duct
Past,yore
Paste,glue
Pastures,leas
Pattern,form
Peacock blue,aqua
Peak,acme
Peel,flay
Peer,duke
,earl
Pepper,pelt
Perambulator,pram
Periodic event,tide
Phone line,wats
Physical structure,body
Physicians,docs
Pick,cull
Piece,beam
,part
,snip
Pierce,gore
Pigeon,dove
Pile,heap
Pilgrimage,hajj
Piquancy,tang
Pitch,toss
Pity,ruth
Pizzazz,zing
Place,spot
Plank,wale
Plant fiber,flax
,hemp
,jute
Plant organ,root
Plant process,burl
,fuzz
Plant tissue,pith
Play,busk
Plod,slog
Plug,bung
Plunge,dive
,duck
Plunk,clop
Pocket bread,pita
Podium,dais
Pokes,jabs
Pokey,jail
Pole,spar
Pong,niff
Pontiff,pope
Pop,dada
,papa
Portent,omen
Position,view
Possess,have
Potato,spud
Potential unit,volt
Poultry,fowl
Pout,moue
Power system,grid
Power unit,watt
Precious metal,gold
Precipitate,rain
Precipitation,snow
Prefers,opts
Present,demo
Press out,ream
Prevalent,rife
Prevaricator,liar
Prig,snob
,snot
Primary,main
Primates,apes
Principle,yang
Product,ware
Profuse,lush
Program,plan
Prohibits,bans
Project,task
Prong,tine
Propel,kick
Proposed a payment,bade
Proposes a payment,bids
Prostrate,flat
Protocol,http
Protuberance,wart
Provender,feed
Prow,fore
Prudish,prim
Psyche,mind
,soul
Public violence,riot
Pudding,duff
Pueblo,zuni
Puff,toke
Pukes,bums
Pull,draw
Punch,biff
Punctually,duly
Punk,hood
Purchases,buys
Puts up,cans
Quadruplet,four
Rabbit,cony
Race,rush
Raced,hied
Races,hies
Rage,fury
Rain dance,hula
Raincoat,mack
Raise,lift
Rambles,jogs
Reading material,bumf
Real estate,land
Realise,earn
Realizes,sees
Rearward,back
Reasonable,fair
Reckless,rash
Recommend,urge
Record,disc
Recording,tape
Recreation facility,lido
Reduces,cuts
Reel,spin
Reeled,spun
Reference point,buoy
Reflect,mull
,muse
Refuse to comply,balk
Register,file
Regular polyhedron,cube
Release,bail
Religious ceremony,rite
Religious leader,guru
Religious order,sect
Religious song,hymn
Relish,zest
Remain,stay
Remainder,rest
Remake,redo
Remedy,cure
Remove,doff
Rend,rive
Renown,fame
Repair,darn
Repast,meal
Replete,sate
Require,cost
Reservoir,sump
Residence hall,dorm
Resistance units,ohms
Respiratory disease,sars
Respiratory organ,gill
,lung
Responsibility,duty
Retail store,mart
Reverberation,echo
Reward,meed
Rhyme,rime
Ridge,dune
,reef
Rinse,wash
Rip,rend
Rivulet,rill
Roar,boom
,howl
Rock,sway
Roll up,furl
Roman deity,faun
Roof,dome
Root word,stem
Rotating mechanism,gyro
,vane
Round shape,disk
Royal line,york
Rum,grog
Run,lope
,scat
,trot
Run down,scan
Runs,lams
Rupture,tear
Ruptured,tore
Rural area,wold
Rush,race
Rustic,hick
Sacred writing,veda
Saddle horses,duns
Said,told
Sailing,luff
Sailing vessel,brig
,dhow
Salary,wage
Salvage,save
Sanction,visa
Sandstone,grit
Saucy,pert
Say,tell
Scallion,leek
Scent,musk
Scoff,jeer
Scorch,sear
Scrap,chip
,junk
Scratch,fray
Scruff,nape
Scum,slag
Sea birds,auks
Search,seek
Seat,buns
,prat
,tush
Secret plan,plot
Security interest,lien
Sediment,lees
Seed vessel,burr
Seed vessels,burs
Seeping,oozy
Seize with teeth,bite
Self-satisfied,smug
Seminal fluid,milt
Send,cast
,mail
Senile,gaga
Sense organs,ears
Sentimentalism,glop
Serene,calm
Serum,whey
Service cap,kepi
Shade,tint
Shaft,axle
Share,dole
Sharp,keen
Shed,molt
Sheet metal,foil
Shelter,cote
Shenanigan,wile
Shock,blip
,daze
Shore up,prop
Shortly,soon
Shred,iota
Shrink,flex
Shriveled,sere
Shrub,bush
Simulated,faux
Single-foot,rack
Skin disease,acne
Skulk,lurk
Skunk,puke
Slab,tile
Slash,flog
,gash
,welt
,whip
Slav,serb
Sledgehammer,maul
Slender,slim
Slide,skid
Slight indication,clue
Slightly open,ajar
Slipway,ways
Slope,bank
Slows,bogs
Small boats,gigs
Smart,chic
Smell,odor
Smile,grin
Smirch,blot
Smooth,rake
Snaps up,hogs
Snob,prig
Soaks,sops
Sod,turf
Soft drink,soda
Solid food,meat
Solitary,lone
Source,germ
Soviet Union,ussr
Space,seat
Spar,gaff
,mast
Sparks,arcs
Spatial relation,slot
Speak,talk
Speck,mite
Spew,spit
Spice,mace
Spill,slop
Spill the beans,blab
Spiral,coil
Spoil,flub
Spot,espy
Spout,gush
,rant
,rave
Sprain,rick
Sprig,twig
Sprinkled with seed,sown
Spur,goad
Spurs,gads
Squad,team
Square block,dice
Squeal,oink
Stagger,keel
,reel
Stairway,ghat
Stamp,mold
Stand,bier
Starch,sago
Stare,gaze
Starling,myna
Stay,bide
Staying power,legs
Stead,lieu
Steering mechanism,helm
Stick,bind
Stillness,hush
Stitched,sewn
Stitches,sews
Stomach,craw
Stone,rock
Stop,halt
Store,shop
Story,myth
,tale
Strap,rein
Street child,waif
String,viol
String up,hang
Stringy,wiry
Strip,peel
,slat
Structural member,sill
Strung up,hung
Stupid person,berk
Subject,area
Succulent,aloe
Sucker,fool
Suffer,lose
Suggest,hint
Suits,fits
Sunrise,dawn
Surface,side
Surfeit,cloy
Surrender,cede
Swarm,pour
,teem
Swerve,slew
,slue
,veer
Swine,boar
Swirl,eddy
Switch,swap
Syringe,hypo
Tableland,mesa
Tactical maneuver,step
Take flight,flee
Take upon oneself,dare
Taken flight,fled
Takeover,coup
Talent,gift
Talk over,moot
Tangible,real
Tantalise,bait
Target,prey
Taro root,edda
Tatters,rags
Tear,snap
Television,hdtv
Tells,says
Tempt,lure
Tender,fond
,sore
Tending,care
Tension,yips
Territorial division,ward
Thaw,melt
Thieve,glom
Thins out,lops
Thought,idea
Thread,yarn
Threads,duds
Threesome,trio
Throng,hive
Through,done
Throw off,shed
Thrust,hurl
Tidings,news
Tilt,lean
Toad,frog
Told,said
Toss,flip
Toss away,dump
Toweling,huck
Tower,loom
Toy dog,peke
Track down,hunt
Trampled,trod
Transferred property,loss
Transmit,send
Transmitted,sent
Travel,move
,sail
,trek
Traverse,span
Treaty,pact
Tricks,fobs
Trinity,trey
Trollop,slut
Trudge,plod
Trunk,bole
Trussed,tied
Trust,rely
Try out,test
Tsar,czar
Tuft,wisp
Turfs,sods
Turn up,fold
Tussock,tuft
Twelvemonth,year
Twinge,pang
Typeface,font
US Air Force,usaf
Unconsciousness,coma
Unfortunately,alas
Unit of time,hour
Unite,weld
Unmannerly,rude
Unnerve,faze
Upright,jamb
Urging,spur
Uterus,womb
Valley,dale
,glen
Vascular plant,herb
,vine
,weed
Vases,urns
Vast,huge
Vegetable matter,peat
Vehicle,sled
Vend,hawk
Venous blood vessel,vein
Verse form,poem
Vertebrate,bird
Vetch,tare
Victimised,used
Vino,wine
Void,null
Volcanic rock,lava
Volition,will
Volume,book
Vomit,barf
,honk
,spew
Vote,veto
Wad,pack
Wading bird,ibis
Wagon,cart
Wail,mewl
,pule
Wainscot,dado
Waistband,sash
Walking stick,cane
Walkway,mall
Wallop,wham
,whop
Wan,pale
Wash,lave
Washed-up,sunk
Watering holes,spas
Wave,perm
Way,lane
,road
Way of life,path
Way out,exit
Weakling,wuss
Weaponry,arms
Wear round,tack
Wedge,shim
Weekday,tues
Weft,woof
Welt,weal
Wench,dame
Wharf,pier
,quay
Wheel,roll
Whelps,pups
Whir,purr
Whistle,sing
Whistled,sang
White House,exec
Whizz along,zoom
Wield,pump
Wild goat,ibex
Wild plum,sloe
Wildebeests,gnus
Window glass,pane
Wine,vino
Wing-shaped,alar
Wipes up,mops
Wish,hope
,like
Withstand,defy
Woody plant,tree
Wordless,mute
Work party,crew
Work units,ergs
World organization,nato
,opec
Wreaths,leis
Wrestling,sumo
Written record,copy
Yank,jerk
Yap,yelp
Yesteryear,past
Yet,even
Young girl,lass
Young lady,girl
Young mammal,calf
,foal
,lamb
Youth subculture,mods
Yule,noel
Zealous,avid
Zwieback,rusk
Abate,slake
Abdomen,belly
Abhorrence,odium
Ability,power
Ably,aptly
Above,supra
Above the horizon,risen
Absentee,expat
Absolute,sheer
Absorption unit,sabin
Academy Award,oscar
Acclaims,hails
Accommodate,adapt
Accounting entry,debit
Accumulate,amass
Accustom,inure
Ace,monad
Aches,hurts
Acidifies,sours
Acknowledge,admit
Acknowledgment,aloha
Acoustic devices,bells
Acquirement,skill
Acrobatic stunt,split
Acrylic,orlon
Act involuntarily,blink
Activate,spark
Addition,annex
Adjoins,abuts
Adjust,align
,aline
Adjutants,aides
Administration,curia
Admonishes,warns
Adobe house,soddy
Adult female,woman
Adulteress,hussy
Adventure stories,sagas
Advertiser,adman
Affectedly dramatic,hammy
Affirm,claim
Afford,yield
After,later
After part,stern
Aged,doted
Ages,dotes
Aids,helps
Air currents,gusts
,winds
Air mattresses,lilos
Airfoil,flaps
Alcoholic drinks,brews
Allegory,fable
Alleviates,eases
Allow,grant
Alohas,ciaos
Also-ran,loser
Amalgamated,fused
Amble,mosey
Ammunition,shell
Amorphous shape,space
Amorphous shapes,blobs
Amphetamines,meths
Amplifier,maser
Ampules,vials
Anchorage ground,roads
Animal,beast
,fauna
Animal groups,herds
Animal trainer,tamer
Announcement,banns
Annoyed,riled
,stung
Annoying,pesky
Annoys,riles
,vexes
Anorak,parka
Answer,reply
Antiaircraft,flack
Antiquity,relic
Anxiety,angst
Apart,aside
Apotheosis,ideal
Apparatus,setup
Apparent,plain
Appeal,charm
,plead
Appear,sound
Appears,looks
,seems
Append,affix
Appendages,fangs
,limbs
Applaud,bravo
Appliance,drier
,dryer
,gizmo
Appraisal,assay
Approval,cheer
Aqua-Lung,scuba
Aquatic bird,wader
Aquatic birds,swans
Arbour,bower
Ardent,fiery
Arithmetic operation,times
Armature,rotor
Armistice,truce
Army unit,corps
,troop
Arouse,evoke
Array,table
Arrhythmic,jerky
Art gallery,salon
Articulated lorries,semis
Artifices,ruses
Arum lily,calla
Ashen,livid
Aside,apart
Assay,elisa
Assembly,coven
Asserts,avers
,avows
Assign,allot
Assisted,aided
Assists,abets
Assorted,mixed
Assumed name,alias
Astonish,amaze
At that place,there
Athletics,sport
Atomic warheads,nukes
Attack,snipe
Attempt,essay
Attempts,tries
Attractive forces,bonds
Attractiveness,spiff
Auspices,aegis
Authority,pasha
Autocratic,bossy
Averse,loath
Avert,avoid
Aviator,flier
Avocation,hobby
Avoid,avert
,debar
,shirk
Avoirdupois unit,pound
Awesome,awing
Awry,askew
Axiom,maxim
Baby beds,cribs
Back street,alley
Backbone,moxie
Bag,purse
Bait,taunt
Baits,twits
Bake,shirr
Ballroom dancing,tango
Balls,proms
Ballyhoos,hypes
Banal,trite
Band,withe
Banding,stria
Bangs,claps
,slams
Bank,bluff
Bank bill,fiver
Banquet,feast
Banter,chaff
Bar,block
Barbs,jibes
Bare,naked
Barrel,shook
Barrels,casks
Base hit,homer
Baseball equipment,mound
Baseball mitt,glove
Baseball teams,clubs
Bask,enjoy
Basket,creel
Basketball,hoops
Basketball shot,layup
Bass horns,tubas
Battery-acid,elvis
Battleground,field
Be born,hatch
Bear,abide
Bearded iris,orris
Beast,brute
Beckoned,waved
Beckons,waves
Become fractured,crack
Bed clothing,quilt
Bedlam,chaos
Beefy,burly
,husky
Beeper,pager
Beer mug,stein
Begat,sired
Begets,sires
Begin,start
Beginners,tyros
Begs,prays
Belated,tardy
Belch,eruct
Belches,burps
Believe,think
Bellows,bawls
Bellybutton,navel
Bellying,bulgy
Beneath,below
Beseem,befit
Besieging,siege
Bestir,rouse
Bestow,bless
Bevel,miter
Bicycles,bikes
Big,large
Big cat,tiger
Bingo,lotto
Biological group,clade
,taxon
Bird of prey,eagle
Birthmark,nevus
Bitter,acrid
Bitty,weeny
Bizarre,flaky
Blab,peach
Black music,blues
Black tea,pekoe
Black ties,tuxes
Blade,sword
Blanched,ashen
Bland,vapid
Blast,smash
Bleached,faded
Bleated,baaed
Blind gut,cecum
Block of metal,ingot
Blockhead,dunce
Bloodsucker,leech
Bloomers,pants
Blots,daubs
Blouse,middy
Blow,chuff
Blows,huffs
Blows over,fades
Blowy,windy
Blue jacks,cohos
Blunder,boner
,botch
Blunder out,blurt
Blunders,boobs
,goofs
Blunt,frank
Blurred,fuzzy
,muzzy
Bluster,boast
,vaunt
Blusters,brags
,touts
Board,plank
Board game,chess
,darts
Bobbin,spool
Bode,augur
Bodily fluid,blood
,lymph
,serum
Body of water,briny
,falls
,inlet
,ocean
,shoal
Bogus,phony
Booby,dummy
Booming,palmy
Boosted,hiked
Boosts,hikes
Booth,stall
Booties,loots
,swags
Boots out,ousts
Booty,prize
Bore,drill
Boredom,blahs
,ennui
Borough,burgh
Bother,annoy
Bothered,fazed
Bottom,bilge
Bottoms,heels
Botulinum toxin,botox
Bound,limit
Boundary lines,metes
Bounded,leapt
Bounds,jumps
,leaps
Bow window,oriel
Bowlegged,bowed
Boxes,loges
Boyfriend,swain
Boyfriends,beaus
Brace,poise
Braid,tress
Brashness,glitz
Brass instrument,bugle
Brawn,sinew
Brawny,hefty
Breadth,width
Break down,parse
Break out,erupt
Breaks,busts
Breakwater,jetty
Breast,bosom
,titty
Breathe,choke
Brim,visor
Bring,wreak
Bring down,lower
Bringing death,fatal
Brings together,joins
Brink,verge
Brisk,zippy
Bristled,spiny
Broadcast,rerun
Broadside,flyer
Broke,skint
Brook,creek
Broom,besom
Brother,mason
Brown bear,bruin
Brownness,taupe
Brush,copse
,sable
Brutal,cruel
Bubbling,spumy
Buckets,pails
Buddies,chums
Buddy,crony
Budges,stirs
Bug,tease
Building complex,plant
Building material,brick
Builds up,girds
Bully,great
,rowdy
,yobbo
Bum,cadge
,tramp
Bumped off,slain
Bumps off,slays
Bums,hobos
Bums about,loafs
Bunch,clump
Bundle,sheaf
Bundles,bales
Buoyant,perky
Burgle,heist
Burial chamber,crypt
,vault
Burlap,gunny
Burly,beefy
Burn,scald
,sting
Burn up,flare
Burp,belch
Bury,inter
Bush,shrub
Bust up,wrack
,wreck
Buxom,busty
,curvy
Buzz off,scram
Buzzing,abuzz
Buzzwords,cants
Cadet,plebe
Cadger,mooch
Caisson disease,bends
Calculating machine,adder
Calf,dogie
Call,phone
,shout
Called,cried
,named
Calls,cries
,yells
Camp,lager
Canny,cagey
Canoe,kayak
Canvases,tarps
Capacitance unit,farad
Capital,stock
Capital of Morocco,rabat
Capsules,bolls
Card,tarot
Card game,monte
,poker
,stops
,whist
Carpus,wrist
Carrier,toter
Carrier bags,sacks
Carries out,takes
Cars,autos
Cartridge holders,clips
Case,event
Catapult,sling
Catapulted,slung
Catch,hitch
,lasso
Catches,grabs
,pawls
,snags
Categories,kinds
,sorts
Category,class
Cattle farm,ranch
Caught or fixed,stuck
Cause to change,alter
Causes to die,kills
Causes to flee,routs
Cavalry sword,saber
,sabre
Cavity,divot
Cavort,frisk
Cavorts,larks
,romps
Ceases,quits
Celestial bodies,stars
Centering,focus
Century plant,agave
Cereal grass,wheat
Cerulean,azure
Chains,irons
Chalcedony,agate
Chancy,dicey
Change integrity,decay
Change over,shift
Changed by reversal,undid
Changed course,gybed
Changes course,gybes
Changes surface,curls
Chap,bloke
,fella
Chaps,gents
Character printer,telex
Chasm,abyss
Chatter,clack
,prate
Chatty,gabby
,talky
Cheats,bilks
Cheeky,brash
Cheery,sunny
Chemise,teddy
Chests,pyxes
Chew,munch
Chews the fat,chats
Chicken,capon
Chide,scold
Chiefs,capos
Chilling,scary
Chimes,gongs
Chip,fleck
,scrap
Chips,fries
Chirp,cheep
Chlorofluorocarbon,freon
Chocks up,crams
Chocolate tree,cacao
Choice,prime
Chromatic color,brown
Chubby,plump
Chum,buddy
Chummy,matey
Chunks,clods
,globs
,lumps
Chunky,lumpy
Church,abbey
Church doctrine,creed
Churls,boors
Circles,bands
Circuits,tours
Citrus fruit,lemon
City districts,slums
City manager,mayor
Civil wrongs,torts
Claim,exact
Clamor,blare
Clams,lolly
Clan,totem
,tribe
Clang,crash
Clangor,clash
Clappers,bones
Clarified butters,ghees
Classical music,opera
,rondo
Claw,talon
Clay,adobe
Cleaning implement,broom
Cleanse,bathe
Cleansing agents,soaps
Clearing,glade
Cleats,calks
Clever,canny
Cliffs,crags
Clods,clews
Closes,shuts
Cloth covering,skirt
Clothe,dress
Clowning,prank
Club,guild
Clues,signs
Clumsy,gawky
,inapt
,inept
Clunks,thuds
Clusters,knots
Clutch,seize
Coagulates,clots
Coal black,ebony
Coal-black,sooty
Cobbles,setts
Coconut,copra
Code,morse
Coerce,force
Cogent evidence,proof
Cognisant,aware
Cohere,cling
Cohered,clung
Coil,helix
Coils,hanks
Cola,pepsi
Colicky,gassy
Collapsible shelters,tents
Collars,ruffs
Collation,snack
Collect,hoard
Combustion,flame
Come apart,break
Comic,funny
Coming together,visit
Common,usual
Common fraction,tenth
,third
Commoners,plebs
Competing,vying
Completely,plumb
Compose,write
Comprehend,grasp
,savvy
Computer code,ascii
Con,bunco
,mulct
Concavity,fossa
,niche
Conceals,hides
Concentrate,rivet
Concentration,titer
Concise and succinct,brief
Concluding,final
Concur,agree
Condemn,decry
Conduits,flues
,tubes
Confection,candy
Confesses,finks
Configuration,shape
Confronted,faced
Confronts,faces
Confusion,babel
Congeals,jells
Congests,clogs
Congratulations,kudos
Congregation,flock
Connote,imply
Cons,rooks
,scams
Consider,weigh
Consignment,cargo
Consist,dwell
Consisted,dwelt
Conspire,cabal
Consternation,alarm
Construct,build
Constructed,built
Consumer,eater
Contact,wiper
Contamination,taint
Contempt,scorn
,sneer
Contend,argue
Content words,nouns
Contort,wring
Contorted,wrung
Contradict,belie
Contributes,lends
Control system,servo
Controlled,bated
Controlled substance,ganja
Controls,bates
Convention,mores
Cooks,chefs
Coon bear,panda
Copper-base alloy,brass
Coquettes,vamps
Coral reef,atoll
Cordiality,amity
Corking,nifty
Corn,maize
Cornered,treed
Corners,nooks
Cornet,trump
Corpulent,obese
Correct,debug
,right
Corridors,halls
Corruptible,venal
Corset,stays
Couches,sofas
Cougars,pumas
Council,synod
Country house,dacha
Couple,mates
Courageous,brave
Court game,fives
Cove,lough
Covered,dealt
Covered with frost,rimed
Covers,deals
,plows
Cow barns,byres
Crabby,fussy
Craft,trade
Craftily,slyly
Crafty,dodgy
Craggy,hilly
Cramp,spasm
Crane,davit
Crank,churl
,grump
Crash,clang
,prang
Cravat,ascot
Crawl,creep
Crawled,crept
Creek,brook
Creep,crawl
,sneak
Cries,weeps
Criminal,crook
,felon
Cringe,quail
,wince
Cringes,funks
Crisp,sharp
Critical,vital
Crosspieces,rungs
Crouch,squat
,stoop
Crow,gloat
Crowbar,jemmy
Crucifixes,roods
Cry plaintively,bleat
Crybabies,wimps
Crying,tears
Crystal rectifier,diode
Cuckoos,bozos
Cult,craze
,furor
Cultures,memes
Curbs,kerbs
Curious,rummy
Curiously,oddly
Curs,mutts
Curse,swear
Cursed,swore
Curtain,drape
Curvaceous,buxom
Cut,shave
,snick
Cut of meat,steak
Cut of pork,bacon
Cuts,nicks
Cycle,hertz
Czars,tsars
Daemon,devil
Daft,balmy
,batty
,dotty
,kooky
,loony
,loopy
,nutty
Daggers,dirks
Damp,moist
Dams,weirs
Dance music,polka
,rumba
Dandies,dudes
Dapper,natty
Dapple,patch
Darken,bedim
Darkness,night
Darling,deary
,ducky
Darts,flits
Dash,scoot
Dashes,scuds
Databases,lists
Dawn,sunup
Days,dates
Daze,shock
Dead body,mummy
Deals,copes
Dealt,coped
Dear,honey
Debonair,suave
Decease,death
Deceive,cozen
Declined,waned
Declines,wanes
Decoy,shill
Decree,edict
Decrees,fiats
Deduce,infer
Defame,libel
,smear
,sully
Deference,props
Deformation,shear
Defrost,deice
Degree,level
,plane
Delectable,yummy
Delicacy,goody
Delight,revel
Demesne,acres
Demist,defog
Demolished,razed
Demonstrated,shown
Demonstrates,shows
Dens,lairs
Deposit,wedge
Deposits,lodes
Deprive,strip
Deprives,weans
Derives,gains
Descendant,scion
Deserve,merit
Deserving,worth
Designate,label
Desire,greed
Desires,wants
Desolate,bleak
Desperate,goner
Despised,hated
Destine,slate
Destines,dooms
Destinies,fates
Destiny,karma
Destitute,needy
Destroys,ruins
Deteriorates,wears
Determine,count
Deterrent,baulk
Detests,hates
Develop,arise
Devil,demon
Diacritical mark,breve
,tilde
Diaries,blogs
Die,croak
Dies,conks
Diffuse,imbue
Diffuse nebula,orion
Dig,delve
Dim,faint
,wispy
Dingy,grimy
Dip,douse
Dips,dunks
Dipterous insects,gnats
Dirty and disorderly,messy
,mussy
Discourage,deter
Discover,learn
Discovered,heard
Discovers,hears
Disdain,spurn
Disentangle,ravel
Disgrace,shame
Dish the dirt,bruit
Dislocate,splay
Dismal,drear
Dismantles,razes
Dismissed,fired
Display,array
Disregard,flout
Distorts,warps
District in Canada,yukon
Disturb,upset
Disturbance,havoc
Divert,amuse
Divide,halve
Dividend,divvy
Dizzy,giddy
,woozy
Dodo,fogey
Dogma,tenet
Dolt,klutz
Domain,arena
Domestic cat,tabby
Domestic helps,ayahs
,maids
Dominate,reign
Donkey,burro
Dork,schmo
Double,duple
Double reeds,oboes
Double-chinned,jowly
Double-crosser,judas
Dough,clams
Dozens,heaps
,loads
,rafts
,scads
,slews
Draft horse,shire
Drags,hauls
Draughts,swigs
Draws,puffs
,pulls
Drench,swamp
Dress suit,tails
Dress up,primp
Dressed,robed
Dresses,garbs
Drift,float
,stray
Drifted,erred
,roved
Drifts,roams
,roves
Drills,bores
Drinks,downs
Drop behind,trail
Drops down,sinks
Dropsy,edema
Drowsed,dozed
Drowses,dozes
Drubs,licks
Drudges,hacks
Drum,tabor
Drum up,rally
Drunken,boozy
Drunks,winos
Duct,canal
Dullards,dolts
Dumps,mopes
Dungarees,jeans
Dupes,gulls
Dusky,swart
Dweebs,nerds
Dwell,brood
Dye,stain
Earlier in time,prior
Earth,globe
Earth color,ochre
,umber
Earthenware,delft
Ease,allay
Easy to reach,handy
Eccentric,wacko
Eccentrics,geeks
Echo sounder,sonar
Ecru,beige
Eddies,purls
Edge,bezel
Edge tool,knife
,razor
Edge tools,adzes
Edges,berms
,brims
Edgy,jumpy
,nervy
Eel,elver
,moray
Effeminate,sissy
Eiderdown,duvet
Eject,evict
Elbow room,seats
Elder,doyen
Elderly,older
Elector,voter
Electrical discharge,spike
Electrode,anode
Electronic equipment,modem
Elementary particle,quark
Elf,pixie
Elite group,cream
Elk,moose
Elliptical,ovate
,ovoid
Embarrass,abash
Emblems,flags
Emissary,envoy
Employed,hired
Employs,hires
Encounters,finds
,meets
Encouragement,boost
Endorsement,blurb
Endow,dower
Ends,goals
Energy,vigor
Engagement,troth
,tryst
Enjoy,savor
Enjoys,basks
Enlighten,edify
Enquired,asked
Enroll,draft
Enthrone,crown
Enthrones,vests
Entice,tempt
Entire,total
Entry,debut
Entwines,knits
Environs,parts
Episode,idyll
Equally,alike
Equate,liken
Equine,zebra
Era,epoch
Erectile organ,penis
Ermine,stoat
Erodes,gnaws
Error,fault
Eschews,shuns
Espouse,adopt
Espresso,latte
Essay,paper
Essential oil,attar
,turps
Establish,found
Estimate,gauge
,judge
Ethnic minority,maori
,mayas
Euphony,music
Evade,elude
Even-toed ungulate,llama
,swine
Every day,daily
Evil spirit,bogie
,ghoul
Exalt,extol
Exalted,lofty
Exalts,lauds
Examine,probe
Except,demur
Excess,extra
Excessively quick,hasty
Exchanges,sells
Excludes,omits
Excreta,guano
,urine
Exert,wield
Exhale,snort
Exhibition,rodeo
Existence,being
Expanse,sweep
Expel,exile
Expiate,atone
Exploits,feats
Explosive devices,bombs
Express,utter
Express joy,laugh
Expressways,pikes
Extend,cover
Extent,depth
Extol,exalt
Exuded,oozed
Exudes,oozes
Eye,optic
Fabric,cloth
Fact,truth
Factories,mills
Faculty members,profs
Failure,flunk
Fake,bogus
Fallen back,ebbed
Falloff,slump
Falls loosely,flops
False fruit,apple
False fruits,pears
False nettle,ramie
Famous,noted
Fan,lover
Fanatical,rabid
Fans,buffs
Fantastic,antic
Fashion,retro
,style
Fashions,modes
Fast one,trick
Fatuous,inane
Fault,error
Faults,flaws
Fear,dread
Feat,stunt
Feather,plume
Feathered,plumy
Feed,graze
Feel,sense
Feel sadness,mourn
Feels physical pain,aches
Fellows,chaps
Felt physical pain,ached
Female,filly
Female horses,mares
Fiber bundle,nerve
Fiction,novel
Fidgety,antsy
,itchy
Fields,lawns
Fiends,ogres
Fiestas,luaus
Figure,digit
,flesh
Figure of speech,trope
Figure out,solve
Fillip,bonus
Film,movie
Films,scums
Films over,blurs
Fin,quint
Finales,codas
Finances,funds
Find fault,blame
Finical,picky
Fire-raising,arson
Firearm,rifle
Firework,squib
First stomach,rumen
Fish,trawl
Fishnet,seine
Fissure,hilum
Fit,match
Fit out,equip
Fits,gibes
,suits
Fitted,gibed
Fix,ready
Fixes,cooks
,mends
Flashes,winks
Flashy,gaudy
,tacky
,tatty
Flat solid,panel
Flatboat,barge
Flatter,toady
Flatworm,fluke
Flaxen,sandy
Fleet,swift
Flexible joint,hinge
Flicks,riffs
Flirt,dally
Float,drift
Floater,spots
Flock,covey
Flog,slash
Flooded,awash
Floral leaf,petal
,sepal
Flower bud,clove
Flower child,hippy
Flub,spoil
Fluffy,downy
Flume,gulch
Flutes,fifes
Flux density unit,gauss
,tesla
Fly ball,liner
Foam,froth
,spume
Foggy,dazed
Fogs,mists
Fold,crimp
,plait
Food fish,trout
,tunny
Food product,cocoa
,flour
,juice
Food products,curds
Food shops,delis
Fool,chump
,patsy
Foolishness,folly
Football,rugby
Footwear,flats
Forays,raids
Forbade,nixed
Forbids,nixes
Force,brunt
,impel
Force back,repel
Forced,haled
Forces,hales
Foreheads,brows
Foreigner,alien
Forelock,quiff
Forenoons,morns
Foreshadowed,boded
Foreshadows,bodes
Forest,woods
Forgo,waive
Form of address,senor
Formation,flank
Fortune teller,sibyl
Foul,fetid
,funky
Fragment,ember
Fragrance,scent
Frantically,madly
Fraud,faker
Free thought,deism
Free trade,nafta
Freethinker,deist
Frenzied,manic
Frequent prostitutes,wench
Frequently,often
Freshly,newly
Fries,chips
Frighten,scare
Frigid,gelid
Fringe benefits,perks
Frizzy,nappy
Frogman,diver
Frogs,toads
Fronts,prows
Frosting,icing
Frothing,foamy
Froths,foams
Frown,scowl
Frowns,lours
Frumpy,dowdy
Fully developed,grown
Funny,comic
Furbelow,frill
,jabot
Furious,angry
Furze,gorse
Fuss,tizzy
Fusses,frets
Fuzzy,foggy
Gaits,paces
Gallant,dandy
Gallantry,valor
Gambits,ploys
Gambling,wager
Game,cards
Game equipment,quoit
Gamete,sperm
Gangling,lanky
,rangy
Gapes,gawks
,gawps
Gaps,rifts
Garden tool,mower
Garret,attic
Garrisons,forts
Gastropod,conch
,snail
Gawked,gaped
Gawks,gapes
Gay,jolly
,merry
Gaze,stare
Genie,jinni
Genius,maven
,whizz
Gentlewoman,madam
Geographic points,ports
Geological formation,beach
,cliff
,delta
,scree
,shore
,slope
Get into,enter
Gets along,fares
Giant,jumbo
Gibes,barbs
Giddy,dizzy
Giraffe,okapi
Girl,missy
Give back,repay
Gives birth,bears
Gives out,emits
Glasses,specs
Gleam,shine
Gleamed,shone
Gleans,reaps
Glee,mirth
Glistening,shiny
Gloats,crows
Glowed,burnt
Glower,glare
Glowering,moody
Glows,burns
Glue,paste
Glut,binge
,gorge
Gnaw,erode
Go away,leave
Go back,recur
God,deity
Goes up,rises
Golden buttons,tansy
Golf course,links
Gone,kaput
Good example,beaut
Good fortunes,boons
Good person,giver
Goodbye,adieu
Gorges,gluts
Gorse,furze
Gossipy,newsy
Got along,fared
Grab,catch
Grace,adorn
Graduates,alums
Grain,grist
Grains,malts
Grammatical category,tense
Grant,award
Granted,given
Granular,mealy
Grasslands,velds
Graven images,idols
Graves,tombs
Gray-headed,hoary
Grayish browns,fawns
Great ape,chimp
Grief,dolor
Grimy,dingy
Grin,smile
Grind,gnash
Grinds,brays
,chews
,toils
Grinds away,swots
Gripes,colic
Grommets,loops
Gross revenue,sales
Grouch,crank
Groundwork,basis
Groupers,hinds
Growth,polyp
Guess,opine
Guide,steer
Guides,leads
Gulch,flume
Gulled,duped
Gullies,wadis
Gulls,dupes
Gulp,quaff
Gum resin,myrrh
Gummy,pasty
Gush,spout
Gut,bowel
Gymnastic apparatus,horse
,rings
Hack driver,cabby
Hackneyed,banal
Haemorrhoid,piles
Haft,helve
Hag,crone
Hair dye,henna
Hairdos,coifs
Hall,foyer
,lobby
Halting,gimpy
Hand,hooks
Handkerchief,hanky
Handle,treat
Hands,fists
,mitts
Hanging,arras
Hanker,yearn
Harassed,vexed
Hard wheat,durum
Hard worker,slave
Hardship,rigor
Harps,lyres
Harpy,vixen
Harvest,glean
Harvests,crops
Hauls,drags
Haunt,stalk
Hawks,vends
Hazardous,risky
Hazy,misty
Headache,worry
Headdress,mitre
Heading,title
Health professional,nurse
Heaps,pyres
Hear,retry
Hearkens,harks
Hearsay,rumor
Heartache,grief
Heartbeat,pulse
Heat,broil
Heatedly,hotly
Heathen,pagan
Heave,surge
Heaves,hefts
Held dear,loved
Hello,howdy
Helots,serfs
Hemorrhagic fever,ebola
Hen,biddy
Heroic poems,epics
Heron,egret
Hesitate,pause
,waver
Hick,yahoo
,yokel
Hicks,rubes
High tides,neaps
Hillock,knoll
Hillsides,braes
Hinge joint,elbow
Hinge joints,knees
Hirsute,hairy
Hissing and bubbling,fizzy
Hit,reach
,shoot
Hitches,limps
Hitchhike,thumb
Hoarder,miser
Hold up,delay
Holding devices,vises
Holes,leaks
,pores
Hollow out,gouge
Hollows,dells
Holy man,fakir
,saint
Home base,plate
Hominid,human
Hooks,soaks
Hoops,tires
,tyres
Horizontal surface,floor
Horny structures,claws
Horse carts,drays
Horse-drawn vehicle,sulky
Host,horde
Hot cereal,grits
Hot pepper,chili
Hovel,hutch
Howdy,hello
However,still
Howls,wails
,yawls
Huddle,cower
Hulk,tower
Humble,abase
,lowly
Hump,bulge
Hunting dog,hound
Husband,hubby
Hushed,muted
Husk,shuck
Hut,hovel
,igloo
,shack
Ibuprofen,advil
Ice masses,floes
Iciness,chill
Idiot,moron
Idled,lazed
Idles,lazes
Iffy,fluky
Ignores,snubs
Ill-humored,gruff
Illusionists,seers
Images,icons
Imaginary being,witch
Imaginary place,hades
Imaging,dream
Imitate,mimic
Imperial decree,ukase
Impinging,flick
,touch
Implant,embed
Imposing,noble
Impostor,fraud
Improve,amend
Impulses,whims
Impurity,dross
Incident,scene
Inclined planes,ramps
Inclines,tends
Incorrect,wrong
Indentation,cleft
,notch
Indicate,point
Indicator,index
Indistinctly,dimly
Induce,cause
Induces,makes
Inductance unit,henry
Industrial plant,works
Inexpensive,cheap
Infantile paralysis,polio
Infants,babes
Infectious agent,virus
Infectious disease,mumps
Infernos,hells
Inflorescence,umbel
Influence peddler,fixer
Information,datum
Inhabited,lived
Inhabits,lives
Inhale,sniff
Inheritors,heirs
Inlet,fjord
Inlets,coves
Inquiries,polls
Insert,infix
Inserts,tucks
Insipid,bland
Instant,jiffy
,trice
Instruct,teach
Insurgent,rebel
Intense anger,wrath
Interest rate,usury
Interests,sakes
Intermingle,blend
Internal organ,liver
Interpreted,taken
Intertwined,laced
Intertwines,laces
Intone,chant
Intoxicate,elate
Intoxicated,drunk
Introduces,poses
Introduction,entry
Invalidate,annul
Invent,forge
Invest,endow
,endue
Invokes,damns
Iota,shred
Iotas,whits
Ire,anger
Ireful,irate
Irritable,testy
Irritant,thorn
Island in Saint,nevis
Italic language,latin
Item,piece
Itinerant,gypsy
Ivory,pearl
Ivy-covered,ivied
Jabbed,poked
Jabs,pokes
Jail,pokey
Jamborees,galas
Jar,cruse
Jargon,argot
,lingo
Jars,vases
Jazz,bebop
Jazz band,combo
Jean,levis
Jeer,scoff
Jelly,aspic
Jerks,yanks
Jests,jokes
,quips
Jewelled headdress,tiara
Jewelry,bling
Jinni,genie
Jinxed,hexed
Job,chore
Joints,seams
Jokes,japes
,jests
Jolting,bumpy
Jounces,jolts
Journal,diary
Jumbo,giant
Jump,bound
Jurist,mufti
Juryman,juror
Keeping,hands
Keeps,holds
Kerbs,curbs
Keyboard instrument,piano
Kick upstairs,favor
Kicks,punts
Kid,child
Kin group,folks
Kin groups,clans
Kingdom,fungi
,realm
Kink up,frizz
Kisses,snogs
Kitchen range,stove
Kitchen utensil,mixer
Knockouts,lulus
Knocks,bumps
Labels,marks
Laborers,jacks
Labyrinths,mazes
Lace,twine
Laconic,terse
Laconically,drily
,dryly
Lad,sonny
Lance,spear
Landed estates,fiefs
Landowner,laird
Laps,cuffs
Large intestine,colon
Large person,fatso
,whale
Large persons,hulks
Later,after
Lathery,sudsy
Lavatories,johns
Lavatory,privy
Lavender,lilac
Lay,place
,spawn
Lay away,stash
Leaf beet,chard
Leaning,atilt
Leans,tilts
Leases,rents
Leather strip,thong
Leave out,elide
Leaven,yeast
Leaving,going
Leftist,pinko
Legumes,beans
Leguminous plant,vetch
Lends,loans
Lenience,mercy
Leniently,laxly
Lesion,ulcer
Lesson,moral
Let,allow
Letups,lulls
Level,grade
Levels,tiers
Library paste,wafer
Licks,drubs
Lieu,stead
Lifelike,vivid
Lift,raise
Light-haired,blond
Lights,halos
Linden trees,limes
Linen,doily
Linger,tarry
Link,nexus
Liquid,water
Liquor,booze
Lissom,lithe
Little,small
Littoral,sands
Loaded,laden
Loafer,idler
Loathe,abhor
Locale,venue
Located inward,inner
Locomotive,dinky
Locust bean,carob
Loincloth,dhoti
Loiter,prowl
Long past,olden
Look attentively,watch
Look into,check
Looks,peeks
Loops,belts
Loose-fitting,baggy
Loosed,freed
Looses,frees
Loot,booty
Lop,sever
Lordly,grand
Loses strength,wilts
Lot,spate
Lotto,bingo
Love,adore
Low-water mark,nadir
Lowly,petty
Lugged,toted
Lugs,totes
Lukewarm,tepid
Lull,letup
Luminous,aglow
Lump,chunk
Lumps,louts
Lurk,skulk
Luster,sheen
Luxuriously elegant,ritzy
Lying face downward,prone
Lymph glands,nodes
Lyric,words
Mad,crazy
Magnate,mogul
Magnitude relation,ratio
Maidenhead,hymen
Main,chief
Maintains,keeps
Maizes,corns
Make  larger,widen
Make less intense,blunt
Make less taut,relax
Make noise,blast
Make uniform,knead
Makeup,rouge
Male,macho
Males,colts
Malice,spite
Mallet,gavel
Malodorous,niffy
Maltreat,abuse
Mama,mommy
Mammary gland,udder
Manager,coach
Mandibles,jowls
Manservant,valet
Map collection,atlas
Mark,caret
,ditto
Marking,cairn
Marsh plant,sedge
Marshy,boggy
,mucky
,muddy
,soggy
Masses,mints
Match,equal
,rival
Mating,union
Mattress,futon
Mature,ripen
Matures,grows
Maxim,axiom
Means of serving,avail
Measuring stick,ruler
Medium of exchange,money
Melodies,tunes
Melts,thaws
Mendicant,friar
Mention,refer
Mentioned,cited
Mentions,cites
Mentors,sages
Merge,unify
,unite
Merrymaking,jinks
Meshes,locks
Methane series,amine
Method of accounting,audit
Metric capacity unit,liter
,litre
Metric linear unit,fermi
Metric weight unit,carat
,tonne
Metrical units,iambs
Microphones,mikes
Midget,dwarf
Military force,enemy
Military vehicles,tanks
Miserly,mingy
Misgiving,qualm
Misprints,typos
Missionary,cyril
Mix up,addle
Mixed drink,toddy
Mixes,fuses
,melds
Mixture,dough
Moan,groan
Moat,fosse
Model,poser
Modishness,swank
Moldy,musty
Mom,mamma
Monetary value,price
Money handler,payer
Mongol,tatar
Monotone,drone
Monstrosity,freak
Mood,peeve
Mopes,dumps
Mops,swabs
Moral principle,ethic
Morasses,mires
Moron,idiot
Mortise joint,ankle
Mosey,amble
Mother-of-pearl,nacre
Motor vehicle,truck
Motorbike,moped
Mount,climb
Mountain ash,rowan
Mouths,beaks
Movable barriers,doors
,gates
Move involuntarily,shake
Move rhythmically,thump
Moves stealthily,slips
Movies,films
Mummers,mimes
Mushes,pulps
Mushroom,morel
Musical note,trill
Mustang,bronc
Muster out,demob
Musty,moldy
Mutter,gnarl
Mythical creature,troll
Nails,brads
Names,calls
,terms
Narcotic,opium
Narrative,story
Nation,swiss
Native bear,koala
Natural elevation,ridge
Natural objects,nests
Necessarily,needs
Neckties,bolas
Neglects,fails
Negotiation,talks
Neoplasm,tumor
Nerd,dweeb
Nerds,wonks
Nerve,spunk
Net,snood
,tulle
Netting,gauze
Nettle rash,hives
Neutral,inert
New World flycatcher,pewee
,pewit
Nightstick,billy
Nimble,agile
Nincompoop,ninny
Nip,pinch
Nipples,teats
Nodule,geode
Noggin,bonce
Noisemakers,horns
Nonflowering plants,ferns
Nonsense,hokum
Not asleep,awake
Not best,worst
Not better,worse
Not black,white
Not bold,timid
Not chronic,acute
Not dead,alive
Not dirty,clean
Not distant,close
Not fractional,whole
Not fresh,stale
Not full,empty
Not gradual,steep
Not humble,proud
Not incidental,basic
Not inner,outer
Not instrumental,vocal
Not intoxicated,sober
Not last,first
Not late,early
Not light,heavy
Not liquid,solid
Not long,short
Not loose,tight
Not lost,saved
Not major,minor
Not meager,ample
Not minor,major
Not more,fewer
Not most,least
Not nascent,dying
Not national,local
Not noisy,quiet
Not north,south
Not old,young
Not planar,cubic
Not quiet,noisy
Not rested,tired
Not robust,frail
Not rude,civil
Not rural,urban
Not same,other
Not separate,joint
Not sighted,blind
Not smooth,rough
Not sophisticated,naive
Not sour,sweet
Not south,north
Not stale,fresh
Not still wet,dried
Not straight,curly
Not stupid,smart
Not tender,tough
Not tight,leaky
Not true,false
Not urban,rural
Not yet payable,undue
Noted,famed
Nothing,aught
,zilch
Notices,obits
Nudges,prods
Numerical quantity,value
Nurse,nanny
Nut tree,pecan
Nut trees,kolas
Nutria,coypu
Nutrients,foods
Oar,scull
Oarlock,thole
Oarsman,rower
Objection,gripe
Objector,nimby
Oblivion,limbo
Obscure,befog
,vague
Observes,notes
Occupies,fills
Occupy,crowd
Occurring by chance,lucky
Odd-toed ungulate,rhino
,tapir
Odor,smell
Offense,crime
Ogre,fiend
Oily,soapy
Oink,grunt
Ointment,salve
Okra plant,gumbo
Oleo,marge
Olfactory organs,noses
Once more,again
Only,alone
Onward,forth
Onwards,ahead
Ooze out,exude
Opaque gems,jades
Open and observable,overt
Open-air markets,souks
Opening,chasm
Opera stars,divas
Operate,drive
,pilot
Operates,dials
Oppose,fight
Oppress,crush
Optical device,laser
,prism
Oral cavity,mouth
Oral exams,vivas
Orange yellow,ocher
Orchard,grove
Ordain,enact
Ordered series,scale
Ordure,feces
Organized religions,cults
Oust politically,purge
Out of bed,astir
Outdoor games,golfs
Outfitting,refit
Outrage,appal
Outstrip,outdo
,outgo
Over,ended
Overcome,whelm
Overhang,eaves
Overseas telegram,cable
Paces,gaits
Pacing,tempo
Packs,stows
Pads,lards
Page,recto
Paints a picture,reeks
Pair,twain
Pairs,duets
Palm trees,cocos
Panache,flair
Pancake,blini
Pander,ponce
Panegyric,paean
Pants,gasps
Paralysis,palsy
Parched,baked
Park,green
Parlance,idiom
Parody,spoof
Parrot,macaw
Participant,groom
Particle,grain
Particular situation,shoes
Pass along,relay
Pass out,swoon
Passage,aisle
Passageway,shunt
Passageways,ducts
Passes over,skips
Passion,mania
Pasted,glued
Pastes,glues
Path,route
Peacock blues,aquas
Peak,crest
Peaks,acmes
Peaky,spiky
Peels,flays
Peers,dukes
,earls
Pen,quill
Peon,navvy
Peppers,pelts
Perambulators,prams
Perch,roost
Perfidious,punic
Perhaps,maybe
Periodic events,tides
Perspicuous,lucid
Perspiration,sweat
Pesticide,spray
Pharaoh,khufu
Phase,stage
Pheasant,argus
Philosophy,logic
Pick off,pluck
Picks,culls
Picnic,cinch
Picture,inset
Picture element,pixel
Piece,shard
Piece of cloth,towel
Piece of ground,tract
Piece of paper,sheet
Pier,wharf
Pierced,gored
Pierces,gores
Pigeons,doves
Piggy,shoat
Pile,stack
Pilfer,filch
Piling,stilt
Pinafore,pinny
Pinch,tweet
Pinched,gaunt
Pinhead,booby
Pink,coral
Pinpoint,speck
Placeholder,proxy
Plague,beset
,chevy
,chivy
,harry
Plain,llano
Plait,braid
Plank,board
Plant,flora
Plant fiber,sisal
,straw
Plant hormone,auxin
Plant louse,aphid
Plant organs,roots
Plant processes,burls
Plant tissues,piths
Plate glass,slide
Platitudinous,corny
Play,drama
Plays,busks
Pledged,sworn
Plods,slogs
Plucky,gutsy
Plug hat,derby
Plugs,bungs
Plunges,dives
,ducks
Plunks,clops
Plus,asset
Pocket breads,pitas
Poetry,verse
Point of view,slant
Pointer,arrow
Poise,brace
Poison,toxin
Pokeys,jails
Poles,spars
Police,posse
Polish,gloss
Polish monetary unit,grosz
,zloty
Political unit,cadre
Pontiffs,popes
Poorly ventilated,fuggy
Pop,daddy
Pop group,indie
Poplar tree,aspen
Poppycock,hooey
Popular music,disco
Porcelain,china
Porridge,gruel
Portents,omens
Portly,stout
Position,berth
Possesses,haves
Possession in China,macao
Postpone,defer
Postulate,posit
Potential units,volts
Pounce,swoop
Pouts,moues
Power systems,grids
Power units,watts
Practiced,adept
Prance,strut
Precious stone,jewel
Precipitates,rains
Preferred,opted
Present,today
Preservative,spice
Preserves,jelly
Press,grind
Presses out,reams
Pretence,guise
Pretend,feign
Prevaricators,liars
Priest,druid
Prig,snoot
Prigs,snobs
,snots
Prise,jimmy
Prison camp,gulag
Private instructor,tutor
Prod,nudge
Products,wares
Profit,lucre
Programming language,cobol
Programs,plans
Projects,tasks
Proletariat,labor
Prongs,tines
Propel,throw
Propelled,threw
Propels,kicks
Proposition,lemma
Proprietor,owner
Protective garment,apron
Proverb,adage
Province,state
Provocation,aggro
Prows,fores
Pry,prise
Psyches,minds
,souls
Psychological state,fugue
Public transport,train
Publish,issue
,print
Pudgy,dumpy
,tubby
Puff of air,whiff
Puffs,tokes
Pugilist,boxer
Puke,skunk
Pullet,fryer
Pulls,draws
Pulse,throb
Punch,clout
Punches,biffs
Pup,whelp
Purchaser,buyer
Purgative,aloes
Purl,sough
Pursuit,quest
Quantity of paper,quire
Queerness,quirk
Querulous,whiny
Question,query
Quick bread,scone
Quickly,apace
Quit,cease
Radical,group
,ultra
Radio,tuner
Radioactivity unit,curie
Rainbow fish,guppy
Raises,lifts
Range,ambit
,gamut
,scope
Ransack,foray
Rascal,knave
,rogue
Rather,kinda
Ray,manta
,skate
Re-equip,rejig
Reading material,bumph
Real estates,lands
Realises,earns
Really,truly
Rebuke,chide
Reception,levee
Reckless,heady
Recommended,urged
Recommends,urges
Reconnaissance,recce
Reconnoiter,scout
Records,discs
Recovered,cured
Recruit,enrol
,sprog
Red-blooded,lusty
Redbreast,robin
Redden,blush
,flush
Reddish brown,sepia
Reek,smack
Reels,spins
Reference points,buoys
Reflected,mused
Reflects,mulls
,muses
Refrain,spare
Refuses to comply,balks
Refute,rebut
Regenerate,renew
Registered,filed
Registers,files
Regretful,sorry
Regular polyhedrons,cubes
Reimbursement,costs
Rejoice,exult
Releases,bails
Relief,locum
Relieved,eased
Religion,faith
Religious ceremonies,rites
Religious leaders,gurus
Religious songs,hymns
Relish,gusto
Rely,trust
Remade,redid
Remain firm,stand
Remainders,rests
Remained firm,stood
Remark,sally
Remorse,guilt
Remote in manner,aloof
Removes,doffs
Rent,lease
,riven
Repaired,fixed
Repairs,darns
,fixes
Repasts,meals
Repeat,quote
Repleted,sated
Repletes,sates
Representative,agent
Repress,quash
Reprocess,reuse
Reproduce,xerox
Requiem,dirge
Reservoirs,sumps
Residence,abode
Residence halls,dorms
Respiratory organs,gills
,lungs
Resplendence,glory
Respond,react
Rest,kneel
Rested,knelt
Restorative,tonic
Result,ensue
Retail stores,marts
Retch,vomit
Reward,honor
,wages
Rhymes,rimes
Rich man,nabob
Richly,amply
Rickety,shaky
Ridge,ledge
Ridges,dunes
,reefs
Righteousness,piety
Rime,frost
Ring,knell
Rips,rends
Risk,peril
River in China,chang
Rivulets,rills
Roars,howls
Rock,stone
Rock drill,borer
Rocks,sways
Rocky,stony
Roll of tobacco,cigar
Rolls up,furls
Roofs,domes
Rooms,suite
Roost,perch
Root words,stems
Rotten,lousy
Roughly,about
Round shape,torus
Round shapes,disks
Rowdy,bully
Rubbish,trash
Rubicund,ruddy
Ruff,reeve
Ruling,fatwa
Rumble,growl
Rump,croup
Run out,drain
Rung,stave
Runner,miler
Runs,lopes
,scats
,trots
Runs down,scans
Runway,rails
Rural areas,wolds
Rushed,raced
Rushes,races
Sag,droop
Sailing vessel,ketch
,sloop
Sailing vessels,brigs
,dhows
Saltpeter,niter
,nitre
Saltwater,brine
Salvages,saves
Sarcasm,irony
Sardine,sprat
Sashay,sidle
Satiny,silky
Sausage balloon,blimp
Savor,taste
Saw logs,snore
Says,tells
Scallions,leeks
Scare,daunt
Scarf,fichu
,stole
Scene,vista
Scheme,dodge
Scoffs,jeers
Scope,range
Scorches,sears
Scour,scrub
Scraps,junks
Scratches,frays
Scrawny,weedy
Screech,creak
Scrimp,skimp
,stint
Scripture,bible
Scroll,whorl
Scrub,scour
Scruffs,napes
Scums,slags
Sea bream,porgy
Sea duck,eider
Sea nymph,siren
Sealant,caulk
Searches,seeks
Seashore,coast
Seat,bench
,chair
,stool
Seats,prats
Secret plans,plots
Security interests,liens
Sedate,staid
Sediment,dregs
Sedimentary rock,shale
See below,infra
Seed vessels,burrs
Seemliness,grace
Seize,wrest
Seizes with teeth,bites
Seizure,ictus
Selected,chose
Self-indulgence,spree
Semiautomatic pistol,luger
Sends,casts
,mails
Senescent,aging
Sentimental,hokey
,mushy
,soppy
,soupy
Septet,seven
Sequence,codon
Seraglio,harem
Serenity,peace
Serf,helot
Serpent,snake
Serpentine,snaky
Service caps,kepis
Sesame,benny
Set down,plonk
,plunk
Set of clothing,getup
Severely,badly
Sewing stitch,picot
Sex appeal,oomph
Sex gland,gonad
Shabby,ratty
Shadow,umbra
Shaft,thill
Shafts,axles
Shaggy,bushy
Shaky,wonky
Shaping machine,lathe
Share,slice
,stake
Shares,doles
Sharp,crisp
Sharpen,strop
Shears,snips
Shed,moult
Sheds,molts
Sheet,folio
Shelter,haven
Shelters,cotes
Shenanigan,guile
Shenanigans,wiles
Shinbone,tibia
Shine,blaze
,gleam
,glint
Shocking,lurid
Shoot,bogey
Shop,store
Shop assistant,clerk
Shopping center,plaza
Shot,carom
Shout,whoop
Showery,rainy
Shreds,iotas
Sick person,leper
Side,front
Sightly,bonny
Silence,shush
Silica,chert
,flint
Silk cotton,kapok
Silken,sleek
Silly,wacky
Simple machine,wheel
Singing voice,basso
,tenor
Sire,beget
Sired,begat
Skin,scalp
Skin disease,lupus
Skint,broke
Skirt,evade
,hedge
Skulks,lurks
Skunks,pukes
Slabs,tiles
Slashes,flogs
,welts
,whips
Slav,croat
Slaver,drool
Sledgehammers,mauls
Slip,gaffe
,steal
Slipperiness,slick
Slogan,motto
Slop,spill
,swill
Slope,scarp
Slopes,banks
Sloping trough,chute
Slopped,spilt
Slow,lento
Slumber,sleep
Slumbered,slept
Slurred,thick
Small and delicate,elfin
Small boat,canoe
,skiff
Small intestine,ileum
Small person,pygmy
Smart,sassy
,saucy
Smell,aroma
,odour
Smells,odors
Smiles,grins
Smirches,blots
Smoothed,raked
Smooths,rakes
Smut,crock
Snake,viper
Snap,click
Sneering,snide
Snobs,prigs
Soak,dowse
,souse
Social dancing,lindy
Social gathering,party
Sod,sward
Sods,turfs
Sofa,couch
,divan
Soft and sticky,gooey
Soft drinks,sodas
Soft palate,velum
Soft-finned fish,smelt
Soiled,dirty
Solder,braze
Solid,glass
Solid food,pasta
Solid foods,meats
Somberness,gloom
Song,carol
Song thrush,mavis
Sorcerer,magus
Sorceress,circe
Sordid,seamy
,seedy
Sore or lame,gammy
Sound,clink
,strum
Sound recording,audio
Sources,germs
Space,flies
Spasm,cramp
Spatter,plash
Spear,lance
Special situation,thing
Speciality,forte
Specks,mites
Specter,ghost
Speech pattern,drawl
Speech sound,vowel
Speed,haste
Speedy,quick
Spell,while
Spews,spits
Spicy,zesty
Spike,piton
Spiky,peaky
Spills the beans,blabs
Spirals,coils
Spiritual being,angel
Spiritual leader,rabbi
Spite,venom
Split,burst
Spoil,bodge
Spoils,flubs
Spout,spurt
Spouted,raved
Spouts,rants
,raves
Sprains,ricks
Spread,strew
Sprigs,twigs
Spring chicken,youth
Spurs,goads
Spy,snoop
Squads,teams
Squander,waste
Square blocks,dices
Squashy,pulpy
Squeals,oinks
Squeezing,tweak
Squelch,quell
Squirm,twist
Stable gear,girth
Staff of life,bread
Stage,phase
Stagger,lurch
Staggers,keels
,reels
Stairs,steps
Stairways,ghats
Stalk,haunt
Stall,booth
,kiosk
Stands,biers
Stared,gazed
Stares,gazes
Starling,mynah
Start,begin
Started,began
Starting time,birth
Statesman,solon
Stealing,theft
Steeple,spire
Steer,guide
Stick,lodge
Sticks,binds
Sticky,gluey
,gummy
Stir,budge
,churn
Stirred,moved
Stitched,sewed
Stomach,tummy
Stone fruit,drupe
Stones,rocks
Stony,rocky
Stopped dead,froze
Stopping point,finis
Stops,halts
Storage space,cache
Stores,shops
Stories,myths
,tales
Stout,hardy
Straight line,chord
Strain,breed
Strainer,sieve
Strangle,scrag
Straps,reins
Stream,river
Strength,brawn
,might
Stretch,crane
Strike hard,knock
String,beads
,cello
Stringed instrument,banjo
,sitar
Strings up,hangs
Strips,peels
,slats
Striving,pains
Structural members,sills
Strum,thrum
Student,pupil
Stupefy,besot
Stupid persons,berks
Subject,incur
,theme
,topic
Subject to change,fluid
Submerge,drown
Subtraction,minus
Subway,metro
Suffers,loses
Suffice,serve
Sufficiently,fully
Suggests,hints
Suitably,fitly
Suite,rooms
Suitor,wooer
Sun helmet,topee
Sunrises,dawns
Superior,abbot
Suppose,guess
Supra,above
Surfeits,cloys
Surpass,excel
Surrendered,ceded
Surrenders,cedes
Surveillance,vigil
Survey,study
Survive,exist
Suspension,vapor
Suspicion,hunch
Suspicious,leery
Swamp,flood
Swarm,drove
Swarms,pours
,teems
Sway,swing
Swayed,swung
Sweat room,sauna
Sweetening,sugar
Swelling,bloat
Swerved,slued
Swerves,slues
,veers
Swift,fleet
Swill,slops
Swines,boars
Swirl,whirl
Switches,swaps
Swivel,pivot
Syndicate,mafia
Synthetic resin,alkyd
,epoxy
Syringes,hypos
Tablelands,mesas
Take in liquids,drink
Take over,usurp
Take place,occur
Taken in liquids,drank
Taken upon oneself,dared
Takeovers,coups
Takes flight,flees
Takes upon oneself,dares
Talk,speak
Talked,spoke
Talks over,moots
Tantalises,baits
Targets,preys
Tart,tangy
Tartan,plaid
Taste,vogue
Tea,cuppa
Team,squad
Tears,snaps
Teem,swarm
Television set,telly
Tell,order
Temblor,quake
Tempest,storm
Tempted,lured
Tempts,lures
Tend,stoke
Tenet,dogma
Terminal,depot
Terrace,patio
Terror,panic
Test,trial
Tested,tried
Text,lyric
Thaws,melts
Theoretical account,model
Therefore,hence
Thermoplastic,saran
Thespian,actor
Thicket,brush
Thighbone,femur
Thin out,prune
Thin polyester film,mylar
Thoughts,ideas
Thrash,flail
Threads,yarns
Threesomes,trios
Throw out,expel
Throws off,sheds
Thrust,lunge
,stuff
Thrusts,hurls
Thud,clunk
Ticker,heart
Tiddly,tipsy
Tie down,truss
Tilts,leans
Time being,nonce
Time interval,cycle
Time of life,teens
,years
Timepiece,clock
Timidly,shyly
Tint,shade
Tire,weary
Title-holder,champ
Toads,frogs
Tobacco,baccy
Toilet,potty
Tomb,grave
Tops,super
Torment,agony
Tortilla chip,nacho
Toss,chuck
,pitch
Tosses,flips
Touchy,huffy
Towers,looms
Toy dogs,pekes
Tracks down,hunts
Trade,craft
Trade name,brand
Trail,spoor
Trainee,cadet
Trample,tread
Trance,spell
Transmits,sends
Transparent,filmy
,gauzy
Transport,carry
Trap,snare
Trapshooting,skeet
Travel rapidly,hurry
Travels,moves
,sails
,treks
Traverse,cross
Traverses,spans
Travesty,farce
Treasure,trove
Treaties,pacts
Tree branch,bough
Trefoil,medic
Tribunal,court
Tricycle,trike
Tries out,tests
Trinity,three
Tripod,easel
Trollops,sluts
Troy unit,ounce
Truancy,hooky
Trudges,plods
True bacteria,cocci
,strep
True heath,erica
True pepper,betel
Trunks,boles
Truth or reality,sooth
Tsars,czars
Tubby,pudgy
Tube-nosed bat,harpy
Tufts,wisps
Turbid,murky
Turf out,eject
Turn inside out,evert
Turn out,prove
Turnover,knish
Turns up,folds
Tusk,ivory
Tussocks,tufts
Tweedy,nubby
Twig,sprig
Twilit,dusky
Twinkle,flash
Twist,crick
Twit,twerp
Two times,twice
Typeface,fount
Typefaces,fonts
US nuclear physicist,pauli
US poet,auden
Unbending,rigid
Uncanny,weird
Uncertainty,doubt
Unclutter,clear
Undercover agents,spies
Understood,tacit
Undischarged,owing
Unemotional person,stoic
Unite,merge
Unites,welds
Universe,world
Unlace,untie
Unleavened bread,matzo
Unnerves,fazes
Unpleasant woman,frump
Unpleasantly stern,harsh
Untrimmed,uncut
Upper class,elite
Upright,stile
Uprights,jambs
Urge,press
Using the voice,aloud
Utilisation,usage
Vacillate,hover
Vacuum flask,dewar
Valleys,dales
,glens
Vaporisation,smoke
Variety meat,offal
,tripe
Variety show,revue
Vascular plants,herbs
,vines
,weeds
Vascular tissue,xylem
Vassal,liege
Vaulted,domed
Vegetarian,vegan
Vehicles,sleds
Velocity,speed
Vends,hawks
Venue,locus
Verbal abuse,names
Verbose,wordy
Verge,brink
Verse,poesy
,rhyme
Verse form,haiku
Verse forms,poems
Vertebral column,spine
Vertebrate,fetus
Vertebrates,birds
Vetches,tares
Vial,phial
Vibraphone,vibes
Vibrator,dildo
Victimisation,using
Vile,slimy
Village,kraal
Virile,manly
Vision,sight
Visitor,guest
Visual communication,chart
,graph
,video
Visual property,color
Visualize,fancy
Vitality,verve
Vocalisation,voice
Void of expression,blank
Volcanic rocks,lavas
Volley,salvo
Volume,album
Vomit,retch
Vomits,barfs
,honks
,spews
Vowel,schwa
Wacky,silly
Wading bird,heron
,stork
Wads,packs
Wagon,lorry
Wagons,carts
Wails,mewls
Waiting line,queue
Waitress,bunny
Waive,forgo
Walking on air,bliss
Walking sticks,canes
Walkways,malls
Wall,gable
Wall painting,mural
Wallop,whack
Wallops,whams
,whops
Wanderer,rover
Wandering nerve,vagus
Wash,elute
,rinse
Waste pipe,sewer
Watch,guard
Watchful,alert
Water lily,lotus
Water nymph,naiad
Watered-silk,moire
Watery-eyed,teary
Watt second,joule
Waves,perms
Way,means
Way outs,exits
Ways,lanes
Weak and ineffectual,wimpy
Wearied,jaded
Wears round,tacks
Weave,twill
Wed,marry
Wedge,quoin
Wedges,shims
Wee,bitty
,teeny
Weeper,crier
Wefts,woofs
Weirdo,spook
Welt,wheal
Wheat,spelt
Wheeled vehicle,wagon
Wheels,rolls
Wheezy,reedy
Whip,quirt
Whirl,swirl
,twirl
Whirs,purrs
Whiskers,beard
Whistles,sings
White wine,soave
Whitish,milky
Whizzes along,zooms
Wholeness,unity
Whorl,calyx
Wide,broad
Wield,exert
Wields,pumps
Wild and menacing,feral
Wild dog,dingo
Wild plums,sloes
Wind instrument,kazoo
Windlass,winch
Windy,blowy
Wireless,radio
Wished,hoped
,liked
Wishes,hopes
,likes
Wit,humor
With sadness,sadly
Without liveliness,dully
Wont,habit
Wood nymph,dryad
Wooden shoe,sabot
Woodland,silva
Woodwind,flute
Woody plant,lupin
Woody plants,trees
Work time,hours
World,earth
World-weary,bored
Worn,drawn
Wrangle,brawl
Wrapping paper,kraft
Wreak,bring
Writing implement,chalk
Writing style,prose
Wrong,amiss
Yanks,jerks
Yaps,yelps
Yellow quartz,topaz
Yellow-brown,amber
Young bird,chick
Young fish,britt
Young ladies,girls
Young mammal,kitty
,piggy
Young mammals,foals
,lambs
Young woman,belle
,bimbo
Youth subculture,beats
,punks
Zeal,ardor
Zippy,brisk
Abandon,desert
Abates,slakes
Abduct,kidnap
Abhor,loathe
Abominable,odious
About,around
Abroad,afield
Abscond,decamp
Absence of matter,vacuum
Absentees,expats
Absolve,shrive
Absorbed,intent
Absorption units,sabins
Abstain,desist
Abstracted,scatty
Abundance,bounty
Acclaimed,hailed
Accommodates,adapts
Accompany,escort
Account book,ledger
Accounting entries,debits
Accustomed,inured
Accustoms,inures
Aces,monads
Achieve,attain
Acid-base indicator,litmus
Acidified,soured
Acknowledges,admits
Acknowledgment,thanks
Acquiescence,assent
Acquisition,buyout
Acrimonious,bitter
Acrobatic stunts,splits
Act of economizing,saving
Activates,sparks
Acyl group,acetyl
Adage,byword
Added together,totted
Adjusts,aligns
Admired,envied
Admires,envies
Admit,avouch
Admittance,access
Admonished,warned
Ado,bustle
,flurry
Adorable,lovely
Adrift,afloat
Advanced,modern
Advise,notify
Affable,genial
Affair,matter
Affirmation,avowal
Affirms,claims
Affix,append
Affords,yields
Afloat,adrift
Agape,gaping
Age bracket,cohort
Agile,nimble
Agilely,nimbly
Agitate,foment
Agree,concur
Agriculturalist,grower
Aid,assist
Aided,helped
Ail,garlic
Ailing,peaked
,unwell
Aim,direct
,object
Air pollution,miasma
Airfoil,rudder
Airless,stuffy
Airliner,airbus
Alarm bell,tocsin
Alcoholic,boozer
Alga,diatom
Alien,exotic
Align,adjust
Alimentary paste,noodle
Alkali,purine
Allegories,fables
Alleviating,easing
Alleviation,relief
Allot,assign
Allow,permit
Allowance,leeway
Allows,grants
Alluvial deposit,placer
Ally,friend
Almost,nearly
Alone,solely
Alteration,change
Altercation,fracas
Altogether,wholly
Amaze,baffle
,puzzle
Ambles,moseys
Ambush,waylay
Amino acid,serine
Amount of time,period
Amphetamine,bennie
Amplifiers,masers
Amply,richly
Anal intercourse,sodomy
Anew,afresh
Angel,seraph
Anger,choler
Angular unit,radian
Animal group,litter
,warren
Animal material,dentin
Animal oil,tallow
Animal trainers,tamers
Animal virus,herpes
Animals,beasts
,faunas
Annoy,nettle
Annoyed,miffed
,peeved
Annoying,riling
,vexing
Annular,ringed
Anoraks,parkas
Antacid,maalox
Antagonism,enmity
Anticipate,expect
Antifreeze,glycol
Antipathetic,averse
Anxiety disorder,phobia
Anyways,anyhow
Ape or monkey,simian
Appalled,aghast
Apparatuses,setups
Appeal,prayer
Appeals,charms
,pleads
Appeared,looked
,seemed
Appears,sounds
Appease,pacify
Appendage,member
Appliance,gadget
,widget
Apply,employ
Appraisals,assays
Approach,avenue
Approval,credit
Approvals,cheers
Arachnid,spider
Arbitrariness,whimsy
Arbitrate,liaise
Arbitrator,umpire
Arbours,bowers
Arcade,loggia
Arch,camber
Archer,bowman
Ardent,fervid
,torrid
Arena,domain
Argue,defend
Argumentation,debate
Aristocracy,gentry
Armatures,rotors
Armor plate,helmet
Arouses,evokes
Array,matrix
Arrays,tables
Arrested,nabbed
Arrogant,chesty
Art galleries,salons
Articulate,phrase
Artificial language,pidgin
Artillery,cannon
Artistic movement,cubism
Artistic style,rococo
Arum lilies,callas
Ascertain,insure
Ask over,invite
Assemblies,covens
Asserted,avowed
Assign,depute
,impute
Assigns,allots
Assimilate,absorb
Assistant,helper
Associate,relate
Associated,linked
Association football,soccer
Astonishes,amazes
Astronomy unit,parsec
Asylum,refuge
Attacked,sniped
Attacks,snipes
Attempt,effort
Attempts,essays
Attenuation,fading
Attic,garret
Attorney,lawyer
Aureole,corona
Author,writer
Autocrat,despot
,tyrant
Avaricious,greedy
Aver,allege
Averts,avoids
Aviator,airman
Aviators,fliers
Avoids,averts
,debars
,shirks
Avoirdupois units,pounds
Axioms,maxims
Axis,spadix
B-complex vitamin,niacin
Baby,cherub
,infant
Baby bed,cradle
Back streets,alleys
Back talks,sasses
Backrest,cantle
Bad blood,animus
Bad person,waster
Badly,poorly
Baffling,knotty
Bags,purses
Baited,razzed
Baits,razzes
,taunts
Baked goods,pastry
Bakes,shirrs
Balked,jibbed
Ballot,voting
Ballroom dancing,minuet
Bands,withes
Bangs,bashes
Bank bills,fivers
Banks,bluffs
Banquets,feasts
Bantered,joshed
Banters,chaffs
,joshes
Bar,saloon
Barbed,biting
Bare,scanty
Barely,hardly
Bargain,dicker
Bargainer,dealer
Bars,blocks
Bartender,barman
Base hit,single
Base hits,homers
Baseball mitts,gloves
Basement,cellar
Basin,cirque
,corrie
Basket,punnet
Basketball shots,layups
Baskets,creels
Basks,enjoys
Batsman,hitter
Batter,buffet
,bunter
Batting order,lineup
Bawl,bellow
Bay lynx,bobcat
Be contingent upon,depend
Bear,endure
Bear upon,affect
Bear witness,adduce
Beard,goatee
Bears,abides
Beasts,brutes
Beat,hammer
Becalm,steady
Beckoning,waving
Become bony,ossify
Becomes fractured,cracks
Becoming,comely
,seemly
Bed down,dossed
Beds down,dosses
Bee house,apiary
Beepers,pagers
Beer maker,brewer
Beer mugs,steins
Befall,betide
Befit,beseem
Begetting,siring
Begged,prayed
Beginner,novice
Beginning,outset
Begins,starts
Begrime,bemire
Behavior,doings
Beholding,seeing
Belched,burped
Believer,theist
Believes,thinks
Bellowed,bawled
Belly,paunch
Belly laugh,guffaw
Bellybuttons,navels
Bemoan,bewail
Bench,settee
Bequest,legacy
Besmear,bedaub
Besmirch,defame
Bestirred,roused
Bestirs,rouses
Betide,befall
Bettor,punter
Bevels,miters
Bewail,bemoan
Bewilder,bemuse
Bicker,niggle
Bid,adjure
Big league,majors
Bigger,larger
Billfold,wallet
Biological groups,taxons
Bionic man,cyborg
Bird of prey,raptor
Bird sanctuary,aviary
Birth defect,amelia
Biscuit,cookie
Biting,barbed
Bitterness,rancor
Bivalve,mussel
Bizarre,freaky
Black tie,tuxedo
Blades,swords
Blamed,damned
,darned
Blank out,forget
Blanked out,forgot
Blanket,afghan
Blare,clamor
Bleaching agent,clorox
Bleak,barren
Bleating,baaing
Bless,anoint
Blessed,blamed
Blew,huffed
Blight,plague
Blither,babble
Blockaded,barred
Blockheads,dunces
Blood disease,anemia
Blood vessel,artery
Blossom,flower
,unfold
Blot,smudge
Blue devils,vapors
Blues,boogie
Blunder,bungle
Blundered,boobed
,goofed
Blunders,boners
Blunders out,blurts
Blustered,touted
Blusters,boasts
,vaunts
Boa,python
Board,embark
Boarder,lodger
,roomer
Boards,planks
Bobbins,spools
Bodes,augurs
Bodily fluid,waters
Bodily process,breath
Body fluid,humour
Body louse,cootie
Body of water,offing
,stream
Body of work,oeuvre
Bodyguard,yeoman
Bogeyman,booger
Boil,simmer
Boiled,stewed
Boisterous,unruly
Boldness,daring
Bombed,zapped
Bonus,fillip
Book in Apocrypha,judith
Booklet,folder
Boorish,oafish
Booted out,ousted
Border,edging
Bores,drills
Boroughs,burghs
Boss,guvnor
,honcho
Bothers,annoys
Bottoms,bilges
Bound,spring
Bounded,jumped
,sprang
Bounds,limits
Bouquets,posies
Bow,accede
Bow windows,oriels
Bower,arbour
Bowing,salaam
Bowling,boccie
,googly
Bowman,archer
Boyfriends,swains
Braced,poised
Braces,poises
Bract,spathe
Branched,forked
Brand,marque
Brandy,cognac
Brash,cheeky
Brass,ormolu
Break loose,escape
Break up,sunder
Breakfast food,muesli
Breaking wind,flatus
Breaks down,parses
Breaks out,erupts
Breakwater,groyne
Breastfeed,suckle
Breathe,hiccup
,wheeze
Breathe out,exhale
Breathed,sighed
Breathes,chokes
Breeze,zephyr
Bribe,payoff
,payola
Brick,coping
Brigand,bandit
Brilliant,brainy
,superb
Brims,visors
Brine-cured,salted
Bring bad luck,hoodoo
Bring into existence,create
Bring off,manage
Bring through,rescue
Bring together,ligate
Brings,wreaks
Brings down,lowers
Brinks,verges
Bristled,burred
,thorny
Broadcasts,reruns
Broadsides,flyers
Broke,busted
Broke down,parsed
Broken wind,heaves
Bronzed,tanned
Brooks,creeks
Brooms,besoms
Brothers,masons
Brought together,joined
Browbeat,hector
Brown bears,bruins
Brownish-orange,sorrel
Brush wolf,coyote
Brushes,copses
,sables
Brutal,savage
Bubbling,frothy
Buffet,batter
Bug,badger
,pester
Bugs,teases
Building complexes,plants
Building material,lumber
,timber
Bulging,convex
Bull,samson
Bullet,dumdum
Bullies,yobbos
Bully,groovy
Bummed,cadged
Bummed about,loafed
Bumper car,dodgem
Bums,cadges
Bunches,clumps
Bundle,packet
Buoyant,chirpy
Burble,gurgle
Burdensome,taxing
Burgles,heists
Burial chambers,crypts
,vaults
Buries,inters
Burns,scalds
,stings
Burns up,flares
Burnt up,flared
Burrow,tunnel
Bury,entomb
Bus,jitney
Bush league,minors
Bushes,shrubs
Bushy,shaggy
Busts up,wracks
,wrecks
But,merely
,simply
Butt,adjoin
Buttery,larder
,pantry
Buxom,bosomy
Buzz,seethe
Buzzes off,scrams
Byway,bypath
,byroad
Caboose,galley
Cadaver,corpse
Cadets,plebes
Cagey,clever
Caisson,coffer
Cajoled,coaxed
Cajoles,coaxes
Calculating machines,adders
Calf bone,fibula
Calibration,tuning
Call,holler
,scream
,squall
,summon
Call off,cancel
Called,phoned
Calling,career
Calls,phones
,shouts
Calm,serene
Campaign,reform
Campanile,belfry
Camps,lagers
Canine,cuspid
,jackal
Canoes,kayaks
Canopy,awning
Capacitance units,farads
Cape,tippet
Capital of Turkey,angora
,ankara
Capitals,stocks
Capture,enamor
Card game,euchre
,sevens
Card games,montes
,pokers
Cards,tarots
Caress,fondle
Cargo,lading
Cargo ship,tanker
Carriage,slouch
Carrier,bearer
Casket,coffin
Castaway,pariah
Castigation,earful
Castle,palace
Castrate,eunuch
Catapults,slings
Catch fire,ignite
Categorically,flatly
Cathartic,physic
Catnap,siesta
,snooze
Cattle feed,fodder
Cattle pen,corral
Caused to die,killed
Caused to flee,routed
Causes to change,alters
Caution,caveat
Cavalry swords,sabers
,sabres
Cavalryman,hussar
,lancer
Cave,grotto
Cavort,frolic
Cavorted,larked
,romped
Cavorts,frisks
Celestial body,planet
,quasar
Celestial point,zenith
Cell organ,cilium
Center,middle
Central,primal
Cereal,millet
Cerebral mantle,cortex
Certainly,surely
Certify,attest
Cession,ceding
Chafed,galled
Chair of state,throne
Chalice,goblet
Chamber,atrium
Change by reversal,switch
Change intensity,soften
Change of location,ascent
Change posture,uncurl
Change shape,deform
Change surface,unfurl
Changed surface,curled
Changes by reversal,undoes
Changes integrity,decays
Changes over,shifts
Changing course,gybing
Channel,strait
Chant,intone
Chaos,bedlam
Chap,fellow
Chaperon,duenna
Chaplet,wreath
Chaps,blokes
,fellas
Charge,accuse
,indict
Chartered,leased
Chased away,shooed
Chat,confab
,natter
Chatter,gabble
,gibber
,piffle
,tattle
Chattered,prated
Chatters,clacks
,prates
Cheat,jockey
Cheated,bilked
Cheer,banzai
Cheesy,crummy
Chemical agent,active
Chemical analysis,dating
Chest,thorax
Chest of drawers,lowboy
Chickens,capons
Chide,berate
,rebuke
Chides,scolds
Child,nipper
,shaver
Chill,thrill
China clay,kaolin
Chips,flecks
Chirps,cheeps
Chocolate trees,cacaos
Choice,option
Choice morsel,tidbit
,titbit
Choose,select
Chopped,sliced
Chromatic color,pastel
,purple
,yellow
Church officer,deacon
Churches,abbeys
Churchman,cleric
Churning,roiled
Cigar,stogie
Cinch,picnic
Circular function,cosine
Circumspectly,cagily
Citizenry,people
Citrus,orange
Citrus fruits,lemons
City managers,mayors
Clad,togged
Claims,exacts
Clamber,shinny
Clamors,blares
Clams,wampum
Clans,totems
,tribes
Classical music,sonata
Classify,assort
Claw,pincer
Claws,talons
Cleaned up,tidied
Cleans up,tidies
Cleanse,douche
Cleansed,bathed
Cleanses,bathes
Clerk,mapper
Climber,legume
Cling,cohere
Clinker,cinder
Cliquish,snobby
Clod,lummox
Clodhopper,brogan
,brogue
Close at hand,nearby
Closer,nearer
,nigher
Cloth,fabric
Cloth covering,sleeve
Cloud,cirrus
,nebula
Cloying,syrupy
Club,cudgel
Clubs,guilds
Clumsy person,duffer
Clutched,seized
Clutches,seizes
Clutter,muddle
Coalition,allies
Coat of arms,blazon
Coax,cajole
Cocktail dress,sheath
Coda,finale
Coddle,pamper
Coffee liqueur,kahlua
Coffin,casket
Coheres,clings
Coif,hairdo
Coil,spiral
,volute
Coinage,specie
Colic,gripes
Collect,gather
Collects,hoards
Collision,pileup
Coloring,dyeing
Come,arrive
Comes apart,breaks
Comfort,soothe
Coming,advent
Command,behest
Comment,kibitz
Commercial document,coupon
,ticket
Commissioned officer,ranker
Committee member,regent
Common,mutual
Common person,nobody
Common sage,ramona
Commotion,ruckus
,rumpus
Compel,oblige
Complain,kvetch
Complete,finish
Completion,windup
Compose,indite
Composes,writes
Compositor,setter
Composure,aplomb
Comprehends,grasps
Con,diddle
,nobble
Concealed,hidden
Concealing,hiding
Conceit,vanity
Concentrates,rivets
Concert dance,ballet
Concourse,throng
Concrete,cement
Concurred,agreed
Concurs,agrees
Condense,distil
Conducive to peace,irenic
Conductor,copper
,silver
Conduit,sluice
,tubing
Cone shape,funnel
Confederate soldier,johnny
Confessed,finked
Conflict,battle
Congealed,jelled
Congenital,inborn
Congratulations,praise
Conjure,invoke
Connecting the notes,legato
Connection,hookup
Connective tissue,fascia
,marrow
Conned,gypped
,rooked
Connivance,cahoot
Consequence,effect
,result
,upshot
Conservative,neocon
Consider,regard
Considers,weighs
Consists,dwells
Consolation,solace
Consonant,labial
Conspires,cabals
Constabulary,police
Constrain,cumber
Constructs,builds
Consume,ingest
Consumers,eaters
Consumption,intake
,uptake
Contact sport,hockey
Contacts,wipers
Contaminate,infect
Contemplative,broody
Contended,argued
Contends,argues
Contorts,wrings
Contraceptive,condom
Contractile organ,muscle
Contractor,hauler
Contradicted,belied
,denied
Contradicts,belies
,denies
Contrite,rueful
Contrive,invent
Control systems,servos
Controlling,bating
Contuse,bruise
Conundrum,riddle
Convergent thinker,solver
Converted,reborn
Cooking,frying
Cooking utensil,turner
Coon bears,pandas
Copper-base alloy,bronze
Coquettes,minxes
Coral reefs,atolls
Core,kernel
Corn,hominy
Cornets,trumps
Cornice,pelmet
Corns,maizes
Corporate trust,cartel
Corpulent,rotund
Correct,remedy
Correctly,aright
Corrects,debugs
Corroborate,affirm
Corrupt,debase
Cosmetic,makeup
Costly,pricey
Coterie,clique
Couch,daybed
Councils,synods
Counsel,advise
Countenance,visage
Counterfeiter,forger
Countervail,offset
Countless,myriad
Countrified,rustic
Country,nation
Country houses,dachas
Country music,zydeco
Coup,putsch
Coupling,clevis
Court game,tennis
Courting,wooing
Covered,plowed
Coves,loughs
Cow,heifer
Cowboy,gaucho
Cower,huddle
Cowhand,cowboy
Cowpoke,cowman
Cows,cattle
Coy,demure
Cracker-barrel,folksy
Crackle,crunch
Crafty,tricky
Cranes,davits
Crank,grouch
Cranks,churls
,grumps
Crashes,prangs
Cravats,ascots
Crawls,creeps
Creak,squeak
Creative person,artist
Creature,animal
Creeks,brooks
Creeps,crawls
,sneaks
Crevice,cranny
Crewman,sailor
Crier,weeper
Cries plaintively,bleats
Criminal,outlaw
Criminals,crooks
,felons
Cringe,flinch
,grovel
,recoil
Cringed,funked
,winced
Cringes,quails
,winces
Crossroad,corner
Crossroads,hamlet
Crotchety,ornery
Crouch,hunker
Crouches,squats
,stoops
Crown,diadem
Crows,gloats
Cruddy,smutty
Cruel,brutal
Crummy,cheesy
Crumpled,dented
Crush,squash
Crushed,beaten
,broken
Crushed rock,gravel
Crystal rectifiers,diodes
Cub,rookie
Cubical,cuboid
Cuckoos,zanies
Cuddle,nestle
,nuzzle
Culmination,apogee
Cult,furore
Cults,crazes
,furors
Cultural,ethnic
Cultured,polite
Cunningly,cutely
Cupboard,closet
Cure-all,elixir
Cured in brine,corned
Curio,oddity
,rarity
Curled or wound,coiled
Current unit,ampere
Curses,swears
Cushion,pillow
Cushioned,padded
Cuss,gadfly
Custodian,keeper
Custom,ritual
Customary,wonted
Customer,client
Customs,impost
Cut,reduce
Cuts,shaves
,snicks
Daft,fruity
Dairy cattle,milker
Dais,podium
,pulpit
Damages,amends
Dance music,bolero
,techno
Dandy fever,dengue
Dangerous,unsafe
Danish navigator,bering
Dank,clammy
Dapper,jaunty
,rakish
,spiffy
Daredevil,madcap
Dark red,claret
Darkness,shadow
Darts,dashes
Dashes,scoots
Data input device,keypad
Dawn,aurora
Day,morrow
Dazed,groggy
Dealer,monger
,trader
Dearly-won,costly
Death,demise
,expiry
Debacle,fiasco
Decadent,effete
Decanter,carafe
Decapitate,behead
Decayed,rotted
Deceases,deaths
Deceive,delude
Deceives,cozens
Decide,orient
Decipher,decode
Decision making,choice
Declaim,recite
Declaiming wildly,raving
Declared as fact,stated
Decline,ebbing
,refuse
,worsen
Decoys,shills
Decrease,lessen
,waning
Decrees,edicts
Dedicate,devote
Deduce,derive
Deduces,infers
Defame,smirch
Defames,libels
,smears
Defect,glitch
Defective,faulty
Deference,homage
Defog,demist
Deformation,strain
Defrauded,conned
Defrosted,deiced
Defroster,deicer
Defrosts,deices
Degree,extent
Degrees,levels
Delight,please
Delights,revels
Delirium,frenzy
Deliver a sermon,preach
Deliveryman,iceman
Dell,dingle
Demists,defogs
Demolishing,razing
Demon,dybbuk
Densely,dumbly
Dental appliance,braces
Departed,varied
Departs,varies
Dependant,minion
Deport,behave
Depository,museum
Deposits,wedges
Depress,deject
Depressingly dark,gloomy
Deprive,divest
Deprive of freedom,detain
,intern
Deprived,weaned
Deprived of color,greyed
Deprives,strips
Deranged,crazed
Derive,deduce
Derived,gained
Descendants,scions
Descended,fallen
Descent,abseil
,rappel
Describe,depict
,report
Deserves,merits
Design,layout
Designates,labels
Desire,thirst
Dessert,afters
Destined,doomed
,slated
Destines,slates
Destroyed,ruined
Destroyer,vandal
Destruction,ravage
Detachment,patrol
Detect,notice
Detection,spying
Detector,sensor
Determines,counts
Deterrents,baulks
Develop,evolve
,pupate
,regrow
,teethe
Developed,arisen
Develops,arises
Deviate,divert
Devil,daemon
Devils,demons
Devising,making
Devotion,novena
Dexterously,deftly
Diacritical mark,macron
Diacritical marks,breves
,tildes
Diagnostic test,biopsy
Diazepam,valium
Dicey,chancy
Die,expire
,perish
Died,conked
Dieresis,umlaut
Dies,croaks
Difficult to please,choosy
Diffused,imbued
Diffuses,imbues
Dig,shovel
Digital camera,webcam
Digs,delves
Dimwit,nitwit
Dinghies,dories
Dingy,grubby
,grungy
Dip,dabble
Dipped,doused
,dunked
Dips,douses
Directed up,upward
Dirt,grunge
Dirty,soiled
Disagree,differ
Disappear,absent
,vanish
Disappointed,foiled
Disc,record
Disconnect,unplug
Discord,strife
Discouragement,dismay
Discourages,deters
Discover,detect
Discovered,learnt
Discovers,learns
Discrimination,sexism
Disdains,spurns
Diseased,morbid
Disembodied spirit,sylvan
Disentangles,ravels
Disfigure,deface
Disguised,masked
Dish aerial,saucer
Dishes the dirt,bruits
Dishevel,tousle
Dishonor,infamy
Dishware,eggcup
Disingenuous,artful
Disinherit,disown
Disinter,exhume
Diskette,floppy
Dislocates,splays
Disqualify,recuse
Disregard,ignore
Disregards,flouts
Dissemination,airing
Distend,dilate
Distill,purify
Distillery,winery
Distort,garble
Distorted,warped
Distress signal,mayday
Distribute,spread
Disturbs,upsets
Ditch,trench
Diverted,amused
Diverts,amuses
Divided,halved
Divides,halves
Docking facility,marina
Doctor,medico
Doddering,senile
Dodos,fogeys
Doghouse,kennel
Dogmas,tenets
Domain,sphere
Domestic animal,feeder
Domestic cat,mouser
Domestic fowl,cochin
,turkey
Domestic sheep,merino
Dominates,reigns
Done under pressure,rushed
Donkeys,burros
Doohickey,doodad
Doorbell,buzzer
Doorknocker,rapper
Doorman,porter
Dotted,dashed
Double star,binary
Dour,dogged
Downy,fluffy
Doze,drowse
Dozen,twelve
Dozens,oodles
,scores
,stacks
Dozy,drowsy
Drab,dreary
,somber
Draft horses,shires
Dragged,hauled
Drama,comedy
Dramatic composition,script
Drank,downed
,sipped
Draught,tipple
Drawers,boxers
Drawn,puffed
,pulled
Drear,dismal
Drenches,swamps
Dress,attire
,clothe
Dressed,donned
,garbed
Dresses up,primps
Dried fruit,raisin
Drifted,roamed
Drifting,erring
,roving
Drifts,floats
,strays
Drink,fuddle
,guzzle
Drinker,sipper
Drive away,dispel
Driven,goaded
Driver,lasher
,mahout
Drops behind,trails
Dropsy,oedema
Drover,herder
Drowsing,dozing
Drubbed,licked
Drug addict,junkie
Drug-addicted,hooked
Drums,tabors
Duct,airway
Ducts,canals
Dumb,obtuse
Dump truck,tipper
Dung beetle,scarab
Duped,gulled
Duplicator,copier
Dusky,twilit
Dustbin,ashcan
Dutch monetary unit,florin
,gulden
Dwells,broods
Dyes,stains
Earlier,before
,sooner
Earn,garner
Earnings,profit
Earth,ground
Earth color,sienna
Earth colors,ochres
Eases,allays
Easy task,doddle
Eat into,rankle
Eating apple,pippin
Eccentrics,wackos
Echo sounders,sonars
Eddied,purled
Edema,dropsy
Edge tool,chisel
,pickax
,scythe
Edge tools,razors
Edges,bezels
Edit,redact
Education,course
Eel,conger
Eels,elvers
,morays
Efflorescent,abloom
Eiderdowns,duvets
Ejects,evicts
Elders,doyens
Electors,voters
Electronic device,dongle
Electronic image,bitmap
Elementary particle,lepton
Elicited,evoked
Elite groups,creams
Ellipse,circle
Eloquent,facile
Emanating from God,divine
Emasculated,gelded
Emended,edited
Emissaries,envoys
Emoticon,smiley
Emotion,hatred
Emphasize,stress
Employing,hiring
Enact,ordain
Enclose,embank
,enfold
Enclosed space,hollow
Encrypt,cipher
End product,output
Endeavor,strive
Endow,invest
Endure,suffer
Energy,vigour
Enforce,impose
Engagement,combat
Engraved,etched
Enjoyed,basked
Enjoys,savors
Enlightenment,satori
Enlisted officer,noncom
Enormously,hugely
Enough,plenty
Enrolls,drafts
Ensnare,entrap
Entangle,enmesh
Enthroned,vested
Enthrones,crowns
Entices,tempts
Entrance,portal
Entries,debuts
Environs,medium
Epic,heroic
Episodes,idylls
Epitomise,typify
Epoch in Tertiary,eocene
Equates,likens
Equines,zebras
Equipping,arming
Eroded,gnawed
Errors,faults
Escape,exodus
Esophagus,gullet
Espouses,adopts
Espressos,lattes
Establish,launch
Establishes,founds
Estimated,gauged
,judged
Estimates,gauges
,judges
Ethics,morals
Evaded,eluded
Evades,eludes
Evaluate,assess
Evaluation,rating
Evaporation,vapour
Even chance,tossup
Even-toed ungulates,llamas
,swines
Everything you own,estate
Evil spirit,goblin
Evil spirits,bogies
Evildoer,sinner
Exalted,lauded
Exalts,extols
Exam,tripos
Examine by touch,finger
Examined,probed
Examiner,tester
Examines,probes
Excepts,demurs
Exchange,barter
Exchanged,cashed
Exchanges,cashes
Exclude,except
Excretory organ,kidney
Execute,fulfil
Exerts,wields
Exhales,snorts
Exhaust,tucker
Exhausted,fagged
Exonerate,acquit
Expand,thrive
Expectorated matter,sputum
Expedition,junket
,outing
Expelled,exiled
Expelling,menses
Expels,exiles
Experience,augury
,ordeal
,relive
Expiated,atoned
Expiates,atones
Explosion,blowup
Explosive device,petard
Express,convey
,evince
Express discontent,repine
Express emotion,lament
Expresses,utters
Expresses joy,laughs
Expulsion,ouster
Expunge,excise
Extends,covers
External body part,breast
,labium
Extols,exalts
Extracellular fluid,plasma
Extreme,utmost
Extreme points,apexes
Extremely,highly
Eyes,optics
Fabrication,canard
Fabricator,fibber
Fabrics,cloths
Fact,detail
Facts,truths
Faculty,module
Faeces,ordure
Failed,missed
Fails,misses
Failures,flunks
Fairly,pretty
Fairy,faerie
,sprite
Fall,autumn
Fallen back,lagged
False fruits,apples
Fame,renown
Famish,starve
Fan,rooter
Farm horse,dobbin
Farm machine,reaper
,tiller
Farmhand,weeder
Fashion,manner
Fashions,retros
,styles
Fast ones,tricks
Father or mother,parent
Faults,errors
Fear,fright
,horror
Fears,dreads
Feasible,viable
Feather,hackle
Feathers,plumes
Feats,stunts
Feeding,eating
Feeds,grazes
Feeling,belief
,notion
Feels,senses
Feels sadness,mourns
Feisty,spunky
Feller,logger
Female donkey,jennet
Female parent,mother
Female sibling,sister
Feminist,libber
Ferment,unrest
Ferocious,fierce
Ferryman,charon
Fertilized egg,embryo
Fertilized ovum,zygote
Fervent,ardent
Fervor,ardour
Feverish,hectic
Fiat,decree
Fibrous,hempen
Fibrous joint,suture
Fiddle,violin
Field,campus
Field event,discus
Fiendish,unholy
Fig tree,banyan
Fight,oppose
Figure of speech,simile
Figured out,solved
Figures,digits
Figures out,solves
Filament,fibril
Filch,pilfer
Filler,sizing
Film,cinema
Films,movies
Finagle,wangle
Finally,lastly
Financial,fiscal
Financial condition,wealth
Financial gain,income
Finds fault,blames
Fine,amerce
Fins,quints
Firearms,rifles
Fireplace,hearth
Fireworks,squibs
Fish eagle,osprey
Fishes,trawls
Fishnets,seines
Fit,primed
Fitness,fettle
Fits out,equips
Fitted,suited
Fitting,gibing
Fitting closely,snugly
Fix,fasten
,repair
,secure
Fixed,mended
Flail,thrash
Flame nettle,coleus
Flash,winkle
Flashed,winked
Flashily stylish,snazzy
Flashy,garish
,sporty
,tawdry
Flatboats,barges
Flatter,kowtow
Flatworms,flukes
Flavor,savour
Flecked,dotted
Fledgling,callow
Fleecy,napped
Fleet,armada
Flesh out,fatten
Flexible joints,hinges
Flicked,riffed
Flight feather,pinion
Flinch,cringe
Flippantly,airily
Flitted,darted
Floats,drifts
Flock,gaggle
Flocks,coveys
Flogged,lashed
Flogs,lashes
Floor,storey
Flourish,expand
Flow,efflux
,influx
Flow out,effuse
Flower buds,cloves
Flower child,hippie
Flower cluster,raceme
Flu,grippe
Flubbed,spoilt
Flubs,spoils
Fluffy,flossy
Flunky,lackey
Flush,redden
Fly,tsetse
Fly balls,liners
Flying drainpipe,ramjet
Foamed,fizzed
Foaming,bubbly
Foams,fizzes
,froths
,spumes
Folds,crimps
,plaits
Follow out,adhere
Followers,claque
Fond,doting
Fondle,caress
Food fish,salmon
Food products,cocoas
,flours
,juices
Fool,sucker
Fools,chumps
Football player,kicker
Forbidden by law,banned
Forbidding,nixing
Force,coerce
,duress
Force to leave,depose
Forced,pushed
Forces,impels
,pushes
Forces back,repels
Forcing,haling
Forelocks,quiffs
Forest fire fighter,ranger
Foretell,herald
Forgivable,venial
Forgoes,waives
Forgone,waived
Form of address,mister
,senora
Formation,flight
,raster
Formula,recipe
Forth,onward
Fortified wine,sherry
Fortune tellers,sibyls
Forward pass,aerial
Foul,smelly
Fox,dodger
Foxy,crafty
Fracas,affray
Frame,figure
,inning
Frank,candid
Frankfurter,weenie
,wiener
Frankness,candor
Fraud,humbug
Frauds,fakers
,hoaxes
Fraudulent scheme,racket
Freethinkers,deists
French painter,seurat
Frequenter,patron
Frets,fusses
Fretted,fussed
Friedcake,sinker
Frightened,scared
Frightens,scares
Frolic,cavort
,gambol
From each one,apiece
Front,facade
Frowned,loured
Frowns,scowls
Frozen,rooted
Frozen dessert,sundae
Frustrate,scotch
,thwart
Fryer,pullet
Functional equality,parity
Fundamentals,basics
Furious,raging
Furtive,sneaky
Fusillade,volley
Fuss,dither
,pother
Fussy,crabby
,grumpy
Fuzzy,blurry
Gained or acquired,earned
Gait,canter
Gallantry,valour
Galled,chafed
Gallows tree,gibbet
Gamble,stakes
Gambler,bookie
Gambling house,casino
Game bird,grouse
Gametes,sperms
Gap,lacuna
Gape,goggle
Gaped,gawked
Garbage,scraps
Garden plant,bedder
Garden tools,mowers
Garish,flashy
,trashy
Garrets,attics
Garrulous,chatty
Gas,petrol
Gasoline,napalm
Gasped,panted
Gastropod,cowrie
Gastropods,snails
Gathered skirt,dirndl
Gave back,repaid
Gawky,clumsy
,clunky
Gay,cheery
,jocund
,jovial
Gazed,stared
Gazes,stares
Gender,neuter
Generator,dynamo
Genitals,crotch
Genius,wizard
Geniuses,mavens
Gently,mildly
Geological formation,crater
,massif
Germinate,sprout
Get around,bypass
Get temporarily,borrow
Gets into,enters
Getting along,faring
Getup,outfit
Ghastly,grisly
Ghost,wraith
Gift,giving
,talent
Giggle,titter
Gilded,golden
Giraffes,okapis
Girl,moppet
Give birth,farrow
Gives back,repays
Glare,glower
Gleaming,agleam
Gleams,shines
Gleaned,reaped
Gleeful,elated
,joyful
Glint,glance
Gloated,crowed
Globule,bubble
Glove,mitten
Glowered,glared
Glowering,morose
,sullen
Glowers,glares
Glued,pasted
Glues,pastes
Glumly,dourly
Gluts,binges
,gorges
Glutted,binged
,gorged
Gnaws,erodes
Go ashore,debark
Go away,depart
Goaded,driven
Gob,seaman
God-fearing,devout
Godchild,godson
Goes across,passes
Goes away,leaves
Goes back,recurs
Going up,rising
Golden,gilded
Gone across,passed
Good examples,beauts
Good person,mensch
Good persons,givers
Goodbyes,adieus
Goose,gander
Gouge,extort
Gourmet,foodie
Government,regime
Government note,dollar
Governor,satrap
Grabbed,caught
Grace,aglaia
Graces,adorns
Graded,ranked
Graduate,alumna
Grain,barley
,groats
Grammatical category,gender
Granitic,flinty
Granular,grainy
,gritty
Grasp,intuit
Grave,solemn
Gravelly,pebbly
Gravy holder,argyle
Graze,browse
Great apes,chimps
Greedy,grabby
Greet,salute
Grief,dolour
Grievance,grudge
Grille,wicket
Grind,drudge
Grinder,hoagie
Grocery,market
Groove,rabbet
,rebate
Grope,fumble
Grouches,cranks
Ground,brayed
,chewed
,toiled
Ground tackle,anchor
Grounder,roller
Grow by addition,accrue
Growths,polyps
Gruff,crusty
,hoarse
Grumbler,whiner
Grumbling,rumble
Guarantee,assure
,ensure
Guess,reckon
Guessed,opined
Guesses,opines
Guff,bunkum
Guided missile,exocet
Guides,steers
Gulches,flumes
Gulling,duping
Gulps,quaffs
Gum elastic,rubber
Gummy,sticky
Gunny,burlap
Gushes,spouts
Gutsy,plucky
Guttural,croaky
Guy,hombre
Gymnasium,lyceum
Hafts,helves
Hags,crones
Hairdressing,pomade
Hairpiece,toupee
Half boot,buskin
Halfway,midway
Halls,foyers
Halogen,iodine
Ham,gammon
Hammer,mallet
Handbook,manual
Handgun,pistol
Handkerchief,hankie
Handles,treats
Handsaw,ripsaw
Hang,dangle
Hangdog,shamed
Hankers,yearns
Harangue,screed
Hard clam,quahog
Hard drug,heroin
Hard to endure,trying
Harden,anneal
Hardheaded,mulish
Hardly,barely
,scarce
Hardy,sturdy
Harebrained,insane
Harm,damage
,injury
,trauma
Harmonise,accord
Harpies,vixens
Harvest mite,jigger
Harvesting,haying
Harvests,gleans
Hassock,pouffe
Hate,detest
Haunt,obsess
Haunts,stalks
Have in common,shared
Hawked,vended
Hawker,pedlar
Headdress,turban
,wimple
Headdresses,mitres
Headgear,bridle
,halter
Headstrong,wilful
Health professionals,nurses
Heap,midden
Hearkened,harked
Hearsay,rumour
Heartily,warmly
Heat,warmth
Heater,warmer
Heathens,pagans
Heats,broils
Heavens,welkin
Heaves,surges
Heavy particle,baryon
Heavyset,stocky
Hefty,brawny
Heist,burgle
Helping,aiding
Herdsman,drover
Herons,egrets
Herring,kipper
Hesitated,paused
Hesitates,pauses
,wavers
Hexed,jinxed
Hickey,pimple
Hicks,yahoos
,yokels
Highborn,titled
Hillocks,knolls
Hilly,craggy
Hinder,impede
Hinge joints,elbows
Hip boot,waders
Hired hand,ostler
Hirsute,haired
Hitch,hobble
Hitched,limped
Hitchhikes,thumbs
Hits,shoots
Hoarders,misers
Hockey player,goalie
Hodgepodge,ragbag
Hold back within,retain
Hold out,resist
Holds up,delays
Hollowed out,gouged
Hollows out,gouges
Hollyhock,althea
Holy oil,chrism
Homburg,fedora
Home bases,plates
Homespun,russet
Honeycombed,pitted
Honorable,honest
Hooded coat,capote
Hook,gazump
Hooray,hurrah
Hooter,schnoz
Horizontal surfaces,floors
Horn,antler
,klaxon
Horse barn,stable
,stalls
Horseshoes,quoits
Host,legion
Hosts,hordes
Hot cereals,mushes
Hot pepper,chilli
Hotel,resort
House finch,linnet
House servant,skivvy
Household,family
,menage
Hove,hefted
,surged
However,though
,withal
Howitzer,mortar
Howled,wailed
Huddle,powwow
Huddles,cowers
Huffy,touchy
Hulks,towers
Human head,noggin
Humbled,abased
Humbles,abases
Humbly,meekly
Humor,temper
Humps,bulges
Hunchbacked,humped
Hunting dogs,hounds
Hunting expedition,safari
Hurrah,hooray
Hurry,hasten
Husbandman,farmer
Hustler,floozy
,hooker
Hut,shanty
Huts,hovels
,igloos
,shacks
Hymn,anthem
Hype,hoopla
Hypocrite,phoney
ICE,diesel
Ibuprofen,motrin
Ice,icicle
,sorbet
Ice chest,cooler
Idiosyncrasy,foible
Idiot,cretin
Idiots,morons
Idler,loafer
Idling,lazing
Idolised,adored
Illness,malady
Imaginary being,hobbit
Imaginary place,asgard
Imagination,armory
Imitates,mimics
Immensely,vastly
Immerse,plunge
Immovable,realty
Impacted,wedged
Impaired,marred
Impassive,stolid
Impatient,raring
Impede,hinder
Imperial decrees,ukases
Impinging,impact
Implants,embeds
Impolitely,rudely
Impolitely unruly,bratty
Importune,insist
Imposed,levied
Imposes,levies
Imprison,immure
Imprisoned,jailed
Impudently,pertly
Incarnation,avatar
Inclined,tended
Incorporated,merged
Incumbency,tenure
Indefinite quantity,dosage
,outage
Indicates,points
Indicator,cursor
Indifference,apathy
,phlegm
Indigence,penury
Indirect tax,tariff
Indisposed,ailing
Indoors,inside
Induced,caused
Induces,causes
Indulge,wallow
Indulgence,luxury
Infants,babies
Infected,septic
Inferior,tinpot
Inflammatory disease,angina
Inflorescence,catkin
Inflow,inrush
Influence peddlers,fixers
Ingredient,factor
Inhales,sniffs
Inlets,fjords
Inn,hostel
Inpatient,inmate
Inquire,wonder
Insensibly,numbly
Insert,dickey
Inserted,tucked
Inside,within
Insolent,brazen
Instant,moment
Instead,rather
Instructed,taught
Intensify,deepen
Interfere,meddle
Interment,burial
Intermingles,blends
Internal organ,viscus
Internal organs,livers
Interred,buried
Inters,buries
Intersection,vertex
Intones,chants
Intoxicate,uplift
Introduce,insert
Intrude,irrupt
Invalidates,annuls
Invent,devise
Invented,forged
Invents,forges
Invested,endued
Invests,endows
,endues
Iota,tittle
Iotas,shreds
Irons,chains
Irony,satire
Irritable,tetchy
Irritants,thorns
Irritation,bummer
Island in Japan,honshu
,kyushu
Isolation,anomie
Issue,egress
,emerge
Jail,lockup
Jails,pokeys
Jammed,packed
Jar,beaker
Jargon,patois
Jars,cruses
Jaunty,dapper
Jazz bands,combos
Jazzes,bebops
Jeers,scoffs
Jellies,aspics
Jerked,yanked
Jesting,joking
Jet,spritz
Jewelled headdresses,tiaras
Jewelry,bangle
Jewels,rubies
Jobs,chores
Jog,ramble
Joking,jocose
Jolt,jounce
Jolted,shaken
Journal bearing,hotbox
Jump,boggle
Jumps,bounds
Junk,debris
,rubble
Jurists,muftis
Justness,nicety
Keeled,ridged
Key fruit,samara
Kicked,punted
Kicks upstairs,favors
Kidnap,abduct
Killer,choker
,slayer
Kindling,tinder
Kingpin,bigwig
Kiss,smooch
Kitchen ranges,stoves
Kitchen utensil,grater
Kitchen utensils,mixers
Kittenish,frisky
Knife,dagger
Knocked,bumped
Knocked out,kayoed
Knockout,beauty
Labeled,tagged
Laced,twined
Laces,twines
Lacking consistency,spotty
Lacking liveliness,glassy
,glazed
Laden,loaded
Ladle,dipper
Lag,dawdle
Lain,fibbed
Lamentation,plaint
Landed estate,barony
Landowners,lairds
Lapel,revers
Lappet,wattle
Large intestines,colons
Large persons,fatsos
,whales
Largely,mostly
Larger,bigger
Last-place,lowest
Laurels,honour
Lavatory,toilet
Law officer,warden
Lay bare,denude
Layperson,layman
Lays,places
,spawns
Lazy,otiose
Lead,extend
Leafy vegetable,greens
Leaning,canted
,tilted
Lease,sublet
Lease giver,lessor
Leased,rented
Leaseholder,lessee
Leather strips,thongs
Leatherneck,marine
Leave office,retire
Leaves out,elides
Left out,elided
Leftists,pinkos
Legal expert,jurist
Legal status,nonage
Legal transfer,livery
Legging,puttee
Legislature,senate
Leguminous plant,peanut
Lender,loaner
Length,radius
Lent,loaned
Leotards,tights
Lesser ape,gibbon
Let go,unhand
Lethal,deadly
Lets,allows
Letting,rental
Level,degree
Liable to change,labile
Lie,sprawl
Lief,gladly
Liege,vassal
Life,living
Lifts,raises
Light-haired,blonde
Lighthearted,blithe
Liked,wished
Liken,equate
Likes,wishes
Limitation,cutoff
Limp,wilted
Line,header
Line of latitude,tropic
Linger,loiter
Lingo,jargon
Lining,facing
Linking verb,copula
Liquors,boozes
Listener,hearer
Lithe,lissom
,supple
,svelte
Little finger,pinkie
Live,encamp
,occupy
Living dead,zombie
Llama,alpaca
Loads,dozens
Loafers,idlers
Loafing,idling
Loan shark,usurer
Loaner,lender
Loathes,abhors
Locales,venues
Located,placed
Locked,meshed
Locks,meshes
Locust beans,carobs
Locution,saying
Lodge,wigwam
Loft,haymow
Logger,feller
Loincloths,dhotis
Loiter,linger
Loiters,prowls
Long-horned beetle,sawyer
Longing,pining
Longshoreman,loader
Look,appear
Look out,beware
Lookout,picket
,sentry
Looks into,checks
Looter,raider
Lops,severs
Lot,passel
Lots,spates
Lottery,raffle
Loudspeaker,woofer
Lousy,rotten
Lovebird,budgie
Lovelorn,bereft
Loves,adores
Lovingly,fondly
Low-water marks,nadirs
Lower,nether
Lowly,humble
Lubricating oil,grease
Luggage,hatbox
Lugging,toting
Lulls,letups
Lump,lubber
,nugget
Lumps,chunks
Lumpy,chunky
Lurks,skulks
Lying face upward,supine
Lymphatic tissue,spleen
,tonsil
Madman,maniac
Maestro,master
Magic spell,whammy
Magnate,tycoon
Magnates,moguls
Maidenhair tree,ginkgo
Maidenheads,hymens
Mainland China,cathay
Maintain,reseed
Maintenance,upkeep
Major form class,adverb
Make noise,jangle
,jingle
,sizzle
Make over,rework
Make steady,becalm
Make unhappy,sadden
Make water,piddle
,puddle
Makes  larger,widens
Makes less intense,blunts
Makes noise,blasts
Makes uniform,kneads
Makeups,rouges
Male aristocrat,knight
Male chauvinist,sexist
Male parent,father
Malignant tumor,cancer
Mallets,gavels
Malodorous,stinky
Maltreated,abused
Maltreats,abuses
Mammary glands,udders
Maniac,madman
Mankind,humans
Manoeuvre,tactic
Manservant,butler
Many and different,divers
Mar,impair
Marijuana cigarette,reefer
Marionette,puppet
Marks,carets
,dittos
Marksman,sniper
Maroon,strand
Marriageable,nubile
Married,wedded
Married woman,matron
Marsh plants,sedges
Marshy,swampy
Marsupial,possum
,wombat
Martial art,karate
Mast,mizzen
Matches,equals
,rivals
Material resource,riches
Matey,chummy
Mattresses,futons
Maturation,growth
Matures,ripens
Maxims,axioms
Meager,stingy
Meal,farina
,repast
Mean,denote
,entail
,intend
Meander,thread
Meekly,humbly
Meet,caucus
Memorial tablet,plaque
Memory trace,engram
Menace,threat
Mendicants,friars
Mental health,sanity
Mental home,asylum
Mental retardation,idiocy
Mentally sluggish,lumpen
Mention,advert
Mentioning,citing
Mentions,refers
Merges,unites
Merriment,gaiety
Merry,festal
Mescal,peyote
Meshed,locked
Mess around,tinker
Metamorphic rock,gneiss
,schist
Mete,border
Method,system
Metric linear unit,micron
Metrical unit,iambus
Metro,subway
Middle,center
Middleman,jobber
Midpoint,bowels
,centre
Migration route,flyway
Mildly,gently
Military action,sortie
Military engagement,action
Military personnel,troops
Military services,navies
Military uniform,khakis
Military vehicle,humvee
Milkshake,malted
Milliner,hatter
Mime,mummer
Mimosa bush,cassie
Mincing,dainty
Mind,noddle
,psyche
Minister,curate
,parson
,pastor
,rector
Mire,morass
Misadventure,mishap
Misapply,misuse
Mischievous,impish
Miserable,abject
Misguided,misled
Misleading,shoddy
Missive,letter
Mixed,melded
,sundry
Mixed drink,rickey
Mixed up,addled
Mixer,social
Mixes up,addles
Mixing,fusing
Mixture,premix
Moats,fosses
Models,posers
Moistly,damply
Mold,mildew
Molded,shaped
Molten,thawed
Moment,minute
,second
Monastery,friary
Monetary values,prices
Money handlers,payers
Monkey nut,goober
Monkey-bread tree,baobab
Mooch,cadger
Morality,ethics
Morning prayer,matins
Morons,idiots
Morpheme,ending
Mortise joints,ankles
Mortuary,morgue
Moseyed,ambled
Moseys,ambles
Mother Hubbard,muumuu
Motionless,static
Motivate,prompt
Motley fool,jester
Motor,engine
Motor vehicle,hearse
Motor vehicles,trucks
Motorbikes,mopeds
Motto,slogan
Mountain ashes,rowans
Mounts,climbs
Mouthful,morsel
Mouthwash,gargle
Movable feast,easter
Move involuntarily,twitch
Move restlessly,fidget
Move unsteadily,wobble
Movement,motion
Moves involuntarily,shakes
Moves rhythmically,thumps
Moving swiftly,flying
Muddle,jumble
,welter
Muddled,woolly
Muddy,marshy
Muffle,stifle
Multicolored,calico
Mumble,mutter
Mural,fresco
Murky,turbid
Muscle,tensor
Mushrooms,morels
Musical notes,trills
Musical time,rhythm
Musician,cantor
Mustang,bronco
Mustangs,broncs
Musters out,demobs
Musty,mouldy
Muted,hushed
Mutilate,mangle
Mutter,mumble
Mutters,gnarls
Muzzle loader,musket
Mysterious,orphic
Mystery,enigma
Mysticism,sufism
Mythical creature,dragon
Mythical monster,gorgon
Nail,arrest
Nakedness,nudity
Named,called
,termed
Nape,scruff
Napped,fleecy
Nappy,diaper
Narcotic,opiate
Narrator,teller
Nastily,meanly
National flag,ensign
National socialism,nazism
Native bears,koalas
Natural depression,trough
,valley
Natural enclosure,cavern
Natural language,creole
,tongue
Natural object,cocoon
,tangle
Naturist,nudist
Nearer,closer
Nearly,almost
Nearsighted,myopic
Nearsightedness,myopia
Nebulous,cloudy
Neck,cervix
Neglected,failed
Neoplasm,tumour
Nerds,dweebs
Nerve,mettle
Nerve cell,neuron
Nerves,spunks
Nervous disorder,ataxia
,chorea
Nestle,cuddle
Net income,markup
Nets,snoods
Netted,webbed
Neutron star,pulsar
New,recent
New World flycatcher,phoebe
New World monkey,howler
New World vulture,condor
Newcomer,newbie
Newt,triton
Niche,alcove
Nicknamed,dubbed
Nightclothes,pajama
,pyjama
Nitwit,dimwit
Noblewoman,milady
Nodules,geodes
Nonchalant,casual
Nonchalantly,coolly
Nonresistant,liable
Noon,midday
North wind,boreas
North-polar,arctic
Nose count,census
Nosy,snoopy
Not airtight,drafty
Not ample,meager
Not awake,asleep
Not benignant,malign
Not blond,brunet
Not calm,stormy
Not cephalic,caudal
Not clear,opaque
Not coastal,inland
Not collateral,lineal
Not complex,simple
Not concise,prolix
Not cubic,linear
Not delicate,rugged
Not dense,sparse
Not divided,united
Not dull,bright
,lively
Not fatty,nonfat
Not foreign,native
Not former,latter
Not frail,robust
Not gabled,hipped
Not gradual,sudden
Not greater,lesser
Not hipped,gabled
Not innocent,guilty
Not latter,former
Not lowered,raised
Not most,fewest
Not open,closed
Not parental,filial
Not physical,mental
Not potential,actual
Not presently active,latent
Not private,public
Not profane,sacred
Not proximal,distal
Not raw,cooked
Not rough,smooth
Not singular,plural
Not smart,stupid
Not solid,liquid
Not straight,curved
Not stubborn,docile
Not summery,wintry
Not thirsty,hungry
Not tired,rested
Not tough,tender
Not two-year,annual
Not ventral,dorsal
Not weak,strong
Not wide,narrow
Not worse,better
Not written,spoken
Note,remark
Noted,famous
Nothing,naught
Nubby,tweedy
Nuclear,atomic
Nucleotide,uracil
Nut tree,cashew
Nut trees,pecans
Nutrias,coypus
Oarlocks,tholes
Oars,sculls
Obdurate,cussed
Obeisance,bowing
Oblige,compel
Oblique case,dative
Obliterate,efface
Obscures,befogs
Observer,finder
Observing,noting
Obstreperously,loudly
Obstruct,stymie
Occluded,sorbed
Occupied,filled
Occupies,crowds
Occupy,invade
,reside
Occur,happen
Ocean bottom,seabed
Ocean trip,voyage
Odd-toed ungulates,rhinos
,tapirs
Odor,stench
Offbeat,quirky
Offended,pained
Offenses,crimes
Offering,twofer
Office,agency
,bureau
Officer,purser
Official emissary,legate
Ogres,fiends
Oil well,gusher
Oily,greasy
,smarmy
Okra plants,gumbos
Old World monkey,baboon
Old maid flower,zinnia
Old man,codger
On base,aboard
On-off switch,toggle
Onus,burden
Oozed out,exuded
Oozes out,exudes
Opaque gem,jasper
Open,unlock
Openhearted,kindly
Operates,drives
,pilots
Operator,driver
Opportunity,chance
Opposed,fought
Opposes,fights
Opt,prefer
Optical,visual
Optical devices,lasers
Optical illusion,mirage
Optical instrument,sights
Opulent,deluxe
Orange yellows,ochers
Ordains,enacts
Ordering,genome
,series
Ordinaries,fesses
Ordure,faeces
Organic fertilizer,manure
Organized religion,shinto
Oriental person,evenki
,mongol
Origin,source
Ostracise,banish
Ousted politically,purged
Ousts politically,purges
Out of condition,flabby
Outbuilding,garage
Outrage,appall
Outrages,appals
Outsmart,outfox
,outwit
Outstripped,outdid
Overcome,defeat
Overflow,geyser
Overnight bag,valise
Overrun,infest
Overseas,abroad
Overseas telegrams,cables
Overshoe,galosh
Overweight,fleshy
Owl,hooter
Oxygenate,aerate
Package,bundle
,parcel
Packed,jammed
,stowed
Pact,treaty
Padded,larded
Padding,falsie
Paean,eulogy
Pager,beeper
Pages,rectos
Pail,bucket
Painted a picture,reeked
Pairing,mating
Palace,castle
Paleness,pallor
Pamper,coddle
,cosset
Pancake,blintz
Pancakes,blinis
Panders,ponces
Panegyrics,paeans
Pang,twinge
Panic,terror
Panted,gasped
Panther,jaguar
Panther cat,ocelot
Pap,pablum
Papaya,pawpaw
Paradise,heaven
Parallel,analog
Paraphrase,reword
Parka,anorak
Parodies,spoofs
Parrots,macaws
Parsimony,thrift
Partaker,sharer
Participants,grooms
Partisan,zealot
Partition,septum
Partner,spouse
Party,fiesta
Pass,elapse
Passages,aisles
Passageway,arcade
Passageways,shunts
Passes along,relays
Passes out,swoons
Past,bygone
Pastiche,medley
Pasting,gluing
Pasture,forage
Patch,dapple
Pathless,untrod
Paths,routes
Pauper,beggar
Pave,cobble
Pavement,paving
Pawpaw,papaya
Payment,ransom
Peace officer,lawman
Peafowl,peahen
Peak,heyday
,summit
,tiptop
Peddler,hawker
Pedestal,trivet
Pedestrian,walker
Peeled,flayed
Peeper,voyeur
Pelagic bird,petrel
Pelt,pepper
Pen,pigsty
Penalise,punish
Penetrate,fathom
Pens,quills
Peppered,pelted
Perceived,sensed
Perches,roosts
Performance,encore
Performing,acting
Perimeter,margin
Periphery,fringe
Periwig,peruke
Perpetrate,commit
Persecution,pogrom
Persnickety,snooty
,snotty
Personify,embody
Perspex,lucite
Pet,dandle
Peter out,fizzle
Pettifog,bicker
Pewee,peewit
Peyote,mescal
Pharaoh,cheops
Pharynx,throat
Phases,stages
Phenol,tannin
Philippic,tirade
Phrase structure,syntax
Physical structures,bodies
Physician,doctor
Picked,culled
Picket fence,paling
Pickings,taking
Picks off,plucks
Pictures,insets
Piece of cloth,swatch
Piece of material,gusset
Pieces,shards
Pierce,impale
Piercing,goring
Pigeon hawk,merlin
Piggies,shoats
Pillaged,looted
Pimple,hickey
Pin,broach
,brooch
Pin grass,clocks
Pinches,tweets
Pinks,corals
Pinpoints,specks
Pistil,carpel
Pit,cavity
Pitched,tossed
Pitcher,hurler
Pitches,tosses
Pivot,swivel
Placard,poster
Place of business,office
Place of worship,chapel
,church
,mosque
,shrine
,temple
Plagiarist,pirate
Plague,blight
,harass
,hassle
Plagues,besets
Plaid,tartan
Plain,steppe
,tundra
Plains,llanos
Plaits,braids
Plan,aspire
,design
Plan of action,policy
Plane figure,sector
Plant fiber,cotton
Plant organ,stolon
Plant process,acumen
Plant processes,fuzzes
Plants,floras
Plaster,stucco
Plate,lamina
Played,busked
Plays,dramas
Plaza,piazza
Plenty,enough
Plod,trudge
Plot,garden
Ploy,gambit
Pluck,tweeze
Plug,spigot
,tampon
Plum,damson
Plumbing fixture,shower
,urinal
Plump,chubby
Plunged,ducked
Plunging,diving
Pluses,assets
Poached,boiled
Pointers,arrows
Poised,braced
Poked,jabbed
Polish,refine
Political units,cadres
Polyester,dacron
Polymer,lignin
Pontificate,papacy
Poor devil,wretch
Poor person,pauper
Pop groups,indies
Poplar trees,aspens
Popular music,reggae
Portable computer,laptop
Portal tomb,dolmen
Porter,redcap
,skycap
Posh,classy
Position,billet
,status
Possessing,having
Possibility,theory
Postdate,follow
Postpone,shelve
Postpones,defers
Postulates,posits
Pot,kettle
Potato,murphy
Potentate,shogun
Potholed,pocked
Pouch,pocket
Pounces,swoops
Pour,decant
Power shovel,digger
,dredge
Practiced,expert
Prances,struts
Prayer,appeal
,orison
Prayer beads,rosary
Prayer book,missal
Preaching,sermon
Precede,forego
Precious,wanted
Precious stones,jewels
Precipitate,sludge
Precipitated,rained
Predetermined,preset
Predicament,plight
Preferring,opting
Prejudice,racism
Premise,thesis
Premonition,boding
Present,bestow
Presented,demoed
Preserve,embalm
,uphold
Preserved,upheld
Preserver,salter
Pressed out,reamed
Presses,grinds
Pressing,urgent
Pressure unit,pascal
Pretends,feigns
Pretty,fairly
Prevail,obtain
Priest,votary
Priest-doctor,shaman
Priests,druids
Prigs,snoots
Primarily,mainly
Primate,monkey
Principle,pillar
Prioress,abbess
Prising,prying
Prison camps,gulags
Probably,likely
Procession,convoy
,parade
Procurator,pilate
Prodded,nudged
Prods,nudges
Production of eggs,laying
Professional,critic
,yuppie
Profoundly,deeply
Prohibit,forbid
Proletarian,worker
Proletariat,labour
Promise,pledge
Promote,foster
Prompt,incite
Promptly,pronto
Pronounced,marked
Pronouncement,dictum
Propelled,kicked
Propels,throws
Prophet,oracle
Proposal,advice
Proprietors,owners
Protective fold,eyelid
Proverbs,adages
Provide,render
,supply
Provinces,states
Provisions,viands
Provoke,elicit
,kindle
Prudish,prissy
Psychological state,nerves
Psychological states,fugues
Public transports,trains
Publication,volume
Publicly announced,posted
Published,issued
Publishes,issues
,prints
Pugilism,boxing
Pukes,skunks
Pull,wrench
Pull along,schlep
Pullets,fryers
Pulses,throbs
Pulverisation,powder
Puma,cougar
Pumpkin-shaped,oblate
Punch,eggnog
Punches,clouts
Pundit,savant
Pups,whelps
Purchased,bought
Purchasers,buyers
Purchasing,buying
Pureness,purity
Purls,soughs
Pursue,engage
Pursued,chased
Pursuer,chaser
Pursuits,quests
Puzzler,sudoku
Pygmy chimpanzee,bonobo
Quake,quiver
Quarter,ghetto
Quash,subdue
Quenched,slaked
Quest after,pursue
Quick,speedy
Quick bread,muffin
Quick breads,scones
Quicker,faster
Quietly,softly
Quits,ceases
Races,rushes
Racing,hieing
Rack,tripod
Radioactivity units,curies
Radios,tuners
Rag,tatter
Raid,maraud
Raider,looter
Raillery,banter
Rails,runway
Rain cloud,nimbus
Rally,muster
Rambled,jogged
Range,pallet
Ranges,ambits
,gamuts
,scopes
Ranked,graded
Ransacks,forays
Rarely,seldom
Rascal,varlet
Rascals,knaves
,rogues
Rational motive,reason
Ravaged,sacked
Ravine,canyon
Raw meat,gobbet
Rayon stocking,nylons
Rays,mantas
,skates
Readily adaptable,limber
Reap hook,sickle
Rear of barrel,breech
Rebellion,mutiny
Rebuff,slight
Rebuked,chided
Rebukes,chides
Rebut,refute
Recently,lately
Reception room,parlor
Recessed,sunken
Recharge,reload
Recluse,hermit
Reconnoiters,scouts
Recording,taping
Recover,regain
Recovered,healed
Recreate,vivify
Recruit,enroll
Recruits,enrols
,sprogs
Rectangle,square
Red,cerise
Red cent,shucks
Red deer,wapiti
Redbreasts,robins
Reddish blue,violet
Redid,remade
Redo,remake
Reefer,spliff
Reeking,watery
Reeks,smacks
Reexamine,review
Refer,submit
Reference book,yearly
Reference point,target
Refine,polish
Reflect,ponder
Reflected,mulled
Reflection,musing
Reflector,mirror
Refrain,chorus
Refrained,spared
Refrains,spares
Refrigerator,fridge
,icebox
Refuge,safety
Refuse,reject
Refused to comply,balked
Regenerates,renews
Registering,filing
Regret,sorrow
Regulate,govern
Regulation,assize
Regulator,faucet
Reigning,ruling
Reiterate,repeat
Rejected,jilted
Rejoices,exults
Rejoin,retort
Related by marriage,affine
Release,parole
,uncork
Released,bailed
Relegate,demote
Relief,backup
,succor
Relies,trusts
Religions,faiths
Religious festival,octave
Religious residence,priory
Religious service,vesper
Relinquishment,waiver
Remained,stayed
Remains,fossil
Remains firm,stands
Remakes,redoes
Remark,zinger
Remember,recall
Remembering,memory
Remissness,laxity
Remold,recast
Removed,doffed
Remunerate,recoup
Remunerative,paying
Renter,tenant
Rents,leases
Repair,fixing
Repair shed,hangar
Repayment,refund
Repeal,revoke
Repeat,retell
Repeated,quoted
,retold
Repeats,quotes
Replenish,refill
Reply,answer
Reprocessed,reused
Reprocesses,reuses
Reproduce,replay
Reproducer,stereo
Request,asking
Requiems,dirges
Required,costed
,needed
Rescind,repeal
Researcher,boffin
Residential district,suburb
,uptown
Resign,vacate
Resistant,immune
Resolve,settle
Respect,esteem
Respectable,goodly
Respiratory disorder,asthma
Respite,hiatus
Responds,reacts
Restaurant,eatery
Restaurant attendant,busboy
Restoratives,tonics
Rests,kneels
Resulted,ensued
Results,ensues
Resuscitate,revive
Retail store,outlet
Retaliate,avenge
Retches,vomits
Retool,revise
Retort,rejoin
Retract,abjure
,recant
Retreat,ashram
Retry,rehear
Reveal,expose
,unwrap
Revile,vilify
Revise,retool
Revoke,renege
Revolve,rotate
Rewards,honors
Rheostat,dimmer
Rhetorician,orator
Rheumatoid,creaky
Rhymed,riming
Ricochet,bounce
Ride horseback,gallop
Ridged,keeled
Ridicule,debunk
Ridiculous,absurd
Rightly,justly
Rigorous,strict
Rill,runnel
Riming,rhymed
Ringlet,scroll
Rings,knells
Rinsed,washed
Rinses,washes
Ripple,burble
,cockle
,ruffle
Risk,danger
,gamble
,hazard
River in Canada,ottawa
River in China,mekong
River in Turkey,tigris
River in Wales,severn
Roared,howled
Robber,mugger
Robe,kimono
Rock drills,borers
Rock salt,halite
Rocked,swayed
Rocks,stones
Roe,caviar
Rogue,rascal
Rolled up,furled
Roman general,antony
Roman statesman,seneca
Romance language,french
Root vegetable,radish
Rooted,frozen
Rot,molder
Roundabout way,detour
Rouse,bestir
Rowboat,dinghy
,wherry
Royal family,stuart
Rub down,abrade
Ruffled,frilly
Ruffs,reeves
Rug,carpet
Rumbles,growls
Run,sprint
Rungs,staves
Runners,milers
Running,loping
Running hand,italic
Runs out,drains
Rupture,hernia
Rush,charge
Rushing,racing
Rut,groove
Sable,rigger
Sacred text,gospel
Sagely,wisely
Sagging,droopy
Sags,droops
Sailing ship,barque
Sailing vessels,sloops
Sailplane,glider
Salivate,slaver
Sallow,sickly
Sanctify,hallow
Sand trap,bunker
Sandy,flaxen
Sapience,wisdom
Sapless,infirm
Sardines,sprats
Sashayed,sidled
Sashays,sidles
Satiny,silken
Sausage,salami
Sausage balloons,blimps
Savant,pundit
Save from sins,redeem
Savored,tasted
Savors,tastes
Savour,flavor
Sawed logs,snored
Saws logs,snores
Scale,dander
Scamper,scurry
Scares,daunts
Scarfs,fichus
,stoles
Scenes,vistas
Schedule,agenda
Scholastic,pedant
Scissors,shears
Scoffed,jeered
Scopes,ranges
Scorched,seared
Score,scribe
Scoured,eroded
Scrabble,doodle
Scrapped,junked
Scratched,frayed
Scrawny,skinny
Scream,squawk
Screaming,shriek
Screeches,creaks
Screen,covert
Scribbler,penman
Scrimps,stints
Scriptures,bibles
Scrolls,whorls
Scrubs,scours
Sculptor,carver
Sculpture,statue
Sculptured,graven
Scurvily,basely
Scuttlebutt,gossip
Sea anchor,drogue
Sea ducks,eiders
Sea horse,walrus
Sea nymph,nereid
Sea nymphs,sirens
Sea squab,puffer
Seabird,puffin
Seal,gasket
,signet
Seal of approval,cachet
Sealing material,filler
Seaport,harbor
Sear,scorch
Searched,sought
Searcher,seeker
Seashores,coasts
Season,summer
,winter
Seat,behind
Seats,chairs
,stools
,tushes
Sedative,downer
See,behold
Seed plant,balsam
Seek,search
Seepage,oozing
Seize,clutch
Seizes,wrests
Seldom,rarely
Select,choose
Selector,picker
Self-concern,egoism
Seller,vendor
Send back,remand
Senescent,ageing
Senility,dotage
Sensibly,sanely
Sensual,carnal
Sent,mailed
Sentimental,drippy
,slushy
Separate,detach
,divide
Separate out,filter
Separated,spaced
Sequential,serial
Seraglios,harems
Serfs,helots
Serial publication,weekly
Sermon,homily
Serous membrane,pleura
Serpents,snakes
Server,waiter
Serviette,napkin
Serving dish,tureen
Set-aside,booked
Sets down,plonks
,plunks
Settle,decide
Settlement,colony
Sew,stitch
Sewing stitches,picots
Sex appeals,oomphs
Sex gland,testis
Sex glands,gonads
Shackle,hamper
Shaken,jolted
Shaky,wobbly
Shaped,molded
Shaping machines,lathes
Shares,slices
Sharp,astute
,shrewd
,shrill
Sharpens,strops
Sharpness,acuity
Shaving,paring
Shawl,serape
Shed,molted
,slough
Sheds,moults
Sheepdog,collie
Sheets,folios
Shelf,mantel
Shelter,canopy
,dugout
,sconce
Shelters,havens
Shines,blazes
,gleams
,glints
Shingles,zoster
Shiny,glossy
Ship route,seaway
Shock,stupor
Shone,blazed
Shoot,birdie
Shoots,bogeys
Shopping centers,plazas
Shops,stores
Short and blunt,stubby
Shortage,dearth
Shortcoming,defect
Shorts,trunks
Shot,pellet
,stroke
Shots,caroms
Shouted,yelled
Shouts,whoops
Show off,flaunt
Shower,lavish
Shrank,flexed
Shrink,wither
Shrinks,flexes
Shrubs,bushes
Shudder,shiver
Shun,eschew
Sibylline,mantic
Sick person,psycho
Sick persons,lepers
Sickening,queasy
Sickly,sallow
Sides,fronts
Sidetrack,siding
Sidle,sashay
Sieve,sifter
Sight,vision
Sightly,bonnie
Sign up,enlist
Silently,mutely
Silken,satiny
Silver,argent
Simple leaf,needle
Simple machine,pulley
Simple machines,wheels
Sinew,tendon
Singing voices,bassos
,tenors
Single file,column
Sires,begets
Sit,lounge
Sitting,posing
,seated
Situation comedy,sitcom
Size,octavo
,quarto
Skeletal structure,girdle
,tarsus
Ski,schuss
Ski race,slalom
Skiff,sampan
Skin,dewlap
Skin disease,eczema
Skins,scalps
Skirt chaser,masher
Skirted,evaded
Skirts,evades
,hedges
Skittish,spooky
Skulked,lurked
Skullcap,beanie
Slab,tablet
Slake,quench
Slanted,aslant
,sloped
Slashed,welted
Slat,louver
,spline
Slatternly,blowsy
,blowzy
Slaver,drivel
Slavers,drools
Slavery,thrall
Slayer,killer
Slaying,murder
Sleeper,snorer
Slice,cutlet
Slickly,glibly
Slide fastener,zipper
Slip-up,miscue
Slipper,bootee
Slips,gaffes
,steals
Slop,splash
Slopes,scarps
Slops,spills
,swills
Slovenly,frowzy
Slow and apathetic,torpid
Slug,bullet
Slumbers,sleeps
Small,little
Small beer,trifle
,trivia
Small boats,canoes
,skiffs
Small measure,dollop
Smashed,blotto
,soaked
,soused
Smells,aromas
,odours
Smirk,simper
Smitten,struck
Smock,duster
Smooth-spoken,fluent
Smoother,sander
Smoothing,raking
Smother,muffle
Smutty,cruddy
Snakes,vipers
Snapped up,hogged
Snaps,clicks
Snitch,canary
Snooty,uppish
Snooze,catnap
Snub,rebuff
Snuffle,snivel
Soak,drench
Soaked,dowsed
,sopped
Soaks,dowses
,souses
Social science,civics
Socialist,commie
Sofas,divans
Soft and mild,gentle
Soft-finned fish,tarpon
Solid body substance,enamel
Solid food,butter
,cheese
,yogurt
Solid foods,pastas
Solidifying,curing
Solitude,purdah
Solvent,xylene
Songbook,hymnal
Songs,carols
Sonny,laddie
Soppy,sodden
Sordid,sleazy
Sorrow,regret
Sorting,triage
Soul,mortal
,person
Soundless,silent
Sounds,clinks
,strums
Sour,rancid
Source,origin
Spangle,sequin
Sparing,frugal
Spatter,splosh
Speaker,talker
Specify,define
Spectator,viewer
Specters,ghosts
Speech act,denial
,naming
Speech pattern,accent
Speech patterns,drawls
Speech sounds,vowels
Speeds,hastes
Spell,trance
Spending,outlay
Spice tree,nutmeg
Spiel,patter
Spies,snoops
Spikes,pitons
Spiny-finned fish,angler
Spiral,gyrate
Spirits,liquor
Spiritual leaders,rabbis
Spite,malice
Spittle,saliva
Splendid assemblage,galaxy
Splendor,luster
Splinter,secede
,sliver
Split,cleave
Splits,bursts
Splodge,blotch
Spoil,bobble
,bollix
,bumble
Spoils,bodges
Spoilt,bodged
Spoke,talked
Spoken communication,speech
Spoof,parody
Spook,weirdo
Spool,bobbin
Sport coat,blazer
Sports equipment,weight
Spot,descry
Spots,espies
Spotted,espied
Spout,jabber
,nozzle
Spouted,gushed
,ranted
Spouts,gushes
,spurts
Sprained,ricked
Spread-out,fanned
Spreads,strews
Sprightliness,esprit
Spring chickens,youths
Springy,bouncy
Spud,potato
Spunky,feisty
Spur,urging
Spy,sleuth
Squalid,sordid
Squanders,wastes
Squat,stumpy
Squealed,oinked
Squeeze,clench
Squeezer,reamer
Squelches,quells
Squirms,twists
Squishy,spongy
Stable gears,girths
Staff,crutch
Stage business,byplay
Stage dancing,cancan
Stages,phases
Stagger,careen
Staggered,reeled
Staid,sedate
Stain,tattoo
Stake,parlay
Stalks,haunts
Stalls,kiosks
Staring,gazing
Stark naked,peeled
Starting times,births
Starts,begins
Starve,famish
Statutory offense,bigamy
Stay,remain
Stays,corset
Steadfastly,firmly
Steep,engulf
Steeples,spires
Steered,guided
Steers,guides
Steps,ladder
,stairs
Sternness,rigour
Sticks,lodges
Stickup,holdup
Sticky,viscid
Stifle,dampen
Still in existence,extant
Stilt,piling
Stimulate,induce
Stirred,budged
Stirs,budges
,churns
Stitching,sewing
Stone fruits,drupes
Stone pit,quarry
Stooge,flunky
Stoop,crouch
Stop,kibosh
Stop dead,freeze
Stoppage,logjam
Stopped,halted
Stopped up,choked
Storage spaces,caches
Story,legend
Stout,portly
Straight line,secant
Straight lines,chords
Strainers,sieves
Strains,breeds
Strand,maroon
Strategy,scheme
Straw hat,boater
Stream or brook,arroyo
Streams,rivers
Street urchin,gamine
Strengths,mights
Stretched,craned
Stretcher,gurney
Stretches,cranes
Strictly,purely
Strikes hard,knocks
Stringed instrument,guitar
,zither
Strip,batten
Stripping,baring
Strut,prance
Stub,nubbin
Stuck,lodged
Students,pupils
Study,survey
Stuff,thrust
Stuffy,stodgy
Stunned,amazed
Stupefies,besots
Subdivision,branch
Subjects,incurs
,themes
,topics
Submerges,drowns
Subtlety,nuance
Subtract,deduct
Subways,metros
Succulent,cactus
Suckled,nursed
Suds,lather
Suffering,losing
,throes
Sufficed,served
Suffices,serves
Suggested,hinted
Suited,fitted
Suitors,wooers
Sullenly,glumly
Sum,amount
Summerhouse,gazebo
Sun helmets,topees
Sundown,sunset
Sunglasses,shades
Superfluous,wasted
Superiors,abbots
Supernatural,occult
Supplier,sutler
Support,plinth
Surface,palate
Surface-active agent,wetter
Surfeited,cloyed
Surgical gown,scrubs
Surgical knife,lancet
Surpasses,excels
Surplus,excess
Surroundings,milieu
Survey,resume
Survives,exists
Suspension,slurry
Svelte,urbane
Swallow,martin
Swamps,floods
Swan,cygnet
Swank,chichi
Swarmed,poured
,teemed
Swarms,droves
Swaybacked,dipped
Sways,swings
Swear,assert
Sweat rooms,saunas
Sweet,dulcet
Swellhead,egoist
Swelling,bunion
Swerved,slewed
,veered
Swerving,sluing
Swindler,gouger
Swirl,vortex
Swirled,eddied
Swirls,eddies
Switch,ferule
Swivels,pivots
Swoop,pounce
Sword,rapier
Swordsman,fencer
Syndicates,mafias
Tablet,abacus
Tactical maneuver,device
Tactile,haptic
Tail bone,coccyx
Take away,remove
Take care,attend
Take for granted,assume
Take heed,listen
Take off,declaw
Take out,unpack
Take to be,repute
Takes in liquids,drinks
Takes over,usurps
Takes place,occurs
Talented,gifted
Talisman,amulet
Talk over,confer
Talked over,mooted
Talks,speaks
Tallness,height
Tallow,dubbin
Tantalised,baited
Tap house,tavern
Tardily,slowly
Tarnish,defile
Tart,lemony
,quiche
Tartans,plaids
Taste,sample
Tastes,vogues
Tatty,shabby
Teaching,lesson
Team spirit,morale
Tears,crying
Teas,cuppas
Teat,nipple
Tedious,boring
Teems,swarms
Teeny,weensy
Teeter-totter,seesaw
Telephone unit,erlang
Television equipment,camera
Tell,enjoin
Tells,orders
Temblors,quakes
Temperature unit,kelvin
Temple,pagoda
Tempo,pacing
,rubato
Temporal arrangement,timing
Temporal property,length
Tempt,allure
,entice
Tempting,luring
Tenant,renter
Tended,stoked
Tender and brittle,crispy
Tends,stokes
Tenets,dogmas
Terminals,depots
Terraces,patios
Territorial division,canton
Test,tryout
Textbook,primer
Thawed,molten
Theoretical accounts,models
Therapist,healer
Therefrom,thence
Thespians,actors
Thighbones,femurs
Thinned out,lopped
,pruned
Thins out,prunes
Third-year,junior
Thirst,hunger
Thoroughfare,street
Thrashes,flails
Threat,menace
Three-base hit,triple
Throws out,expels
Thrust,hurtle
Thrusting,poking
Thrusts,lunges
,stuffs
Thuds,clunks
Tilted,leaned
Time intervals,cycles
Time of year,season
Time to come,future
Timepiece,ticker
Tinker,putter
Tiny,bantam
,midget
,petite
Tipsy,tiddly
Tiresomeness,tedium
Tissue layer,cornea
,intima
,meninx
,mucosa
,retina
Titillate,tickle
Titillated,teased
Titmouse,tomtit
Titter,giggle
Tobacco user,smoker
Toddle,dodder
Tomboy,hoyden
Tomfoolery,lunacy
Tone,timbre
Too,overly
Tooth decay,caries
Top,blouse
,upside
Topple,tumble
Torpedo,gunman
Tortilla chips,nachos
Toss,thresh
Tossed away,dumped
Tosses,chucks
Total,number
Towered,loomed
Tracked down,hunted
Trade,export
Trade names,brands
Trades,crafts
Tradesman,hosier
Tradition,custom
,hadith
Traffic,simony
Trails,spoors
Trainees,cadets
Tramples,treads
Tranquil,placid
Transaction,uptick
Transcend,exceed
Transmit,impart
Transparent,limpid
Trap,ambush
Trapped,snared
Traps,snares
Travelled,sailed
Travelling,moving
Travesties,farces
Tray,salver
Tread,stride
Treasurer,bursar
Treasures,troves
Treat,handle
Tree branches,boughs
Trefoils,medics
Tremble or shake,shimmy
Trench,furrow
Tribunals,courts
Tricked,fobbed
Trickster,hoaxer
Tricycles,trikes
Tried,tested
Trinket,bauble
,gewgaw
Trip,errand
,travel
Tripods,easels
Trouble oneself,bother
Troublemaker,rioter
Trough,gutter
Troupe,circus
Troy units,ounces
True bacteria,coccus
Truly,really
Trumpet,cornet
Trunks,shorts
Trusted,relied
Trusts,relies
Truth,verity
Tube,vessel
Tumble,topple
Tumult,uproar
Tune,melody
Tunnel,burrow
Turfs out,ejects
Turn back,revert
Turn up,locate
Turned out,proven
Turned up,folded
Turnkey,jailer
Turnover,pirogi
,samosa
Turns out,proves
Twigs,sprigs
Twilled,corded
Twist,squirm
,writhe
Twists,cricks
Twitch or flutter,riffle
Twits,twerps
Two-base hit,double
Two-dimensional,planar
Typefaces,founts
Typewriting,typing
US chemist,morley
US film maker,disney
US general,custer
US inventor,edison
US lecturer,keller
US politician,seward
US writer,cather
Ulcer,canker
Umbrella,brolly
Unavailing,futile
Uncertainties,doubts
Uncloak,unmask
Uncover,reveal
Undergraduate,senior
Undermine,weaken
Underpants,briefs
Underside,bottom
Underwear,pantie
Undid,unmade
Undo,unmake
Unequaled,unique
Unexpressed,unsaid
Unfair,unjust
Unfortunate person,victim
Ungodly,sinful
Unification,fusion
Unify,mingle
Unite,league
United,welded
Unites,merges
Uniting,merger
Universes,worlds
Unjust,unfair
Unkind person,meanie
Unlaced,untied
Unlaces,unties
Unlearned,innate
Unleavened bread,matzoh
Unleavened breads,matzos
Unnerving,fazing
Unobserved,unseen
Unravel,unpick
Unroll,unwind
Unscathed,unhurt
Untie,unlace
,unlash
Untie or unfasten,unbind
Unusual person,albino
,misfit
Unwelcome person,teaser
Unwind,uncoil
,unroll
Up-to-the-minute,latest
Upraised,lifted
Upright piano,spinet
Uprights,stiles
Uproar,hubbub
,tumult
Urban area,barrio
Urge,exhort
Utter,arrant
Vacate,resign
Vacillates,hovers
Vacuum-clean,hoover
Valley,ravine
Valve,poppet
Variable,scalar
,vector
Variety,motley
Variety meat,giblet
,organs
Variety shows,revues
Varmint,vermin
Vascular tissue,phloem
Vassals,lieges
Veer,swerve
Vegetable,veggie
Vegetable oil,canola
Vegetarians,vegans
Vehicle,rocket
,skibob
,sledge
,sleigh
Vein,midrib
Vend,peddle
Vended,hawked
Vendor,seller
Venue,locale
Verbal noun,gerund
Verges,brinks
Verse,iambic
,poetry
Verse form,sonnet
Vertebral columns,spines
Vertebrate,mammal
Very,mighty
Very fast,presto
Very sad,tragic
Very tired,bushed
Very unlikely,remote
Vial,ampule
Vibrate,judder
Vibration,tremor
Vibrators,dildos
Victual,edible
Videlicet,namely
Vignette,sketch
Vigor,energy
Vilify,revile
Villages,kraals
Villain,baddie
Violate,breach
Violation,inroad
Violin,fiddle
Virile,manful
Virility drug,viagra
Visitor,caller
Visitors,guests
Visual properties,colors
Visual signal,beacon
Vital principle,spirit
Vitamin H,biotin
Vitreous silica,quartz
Vocalist,singer
Voice box,larynx
Volcanic rock,basalt
Vomit,ipecac
Vomited,barfed
,honked
,spewed
Vomiting,puking
Vote,ballot
Vowels,schwas
Voyeur,peeper
Wading birds,herons
,storks
Wage,salary
Wagerer,bettor
Wages,reward
Wailed,mewled
Waiter,carhop
,server
Waiting lines,queues
Wake up,awaken
Walk,hiking
,stroll
,wading
Wall bracket,corbel
Wallops,whacks
Walls,gables
Wan,pallid
Wanderer,roamer
Wanderers,rovers
Wandering,mobile
Want,desire
Wanted intensely,craved
Warmer,heater
Washed,rinsed
Washes,rinses
Waste,sewage
Waste pipes,sewers
Watches,guards
Water chickweed,blinks
Water nymphs,naiads
Water pipe,hookah
Watt seconds,joules
Wattle,lappet
Wave,beckon
Wavelet,ripple
Waver,falter
Wax light,candle
Wealth,mammon
Wear off,ablate
Wearying,tiring
Weasel-worded,hedged
Wedges,quoins
Weekday,friday
,monday
Weepers,criers
Weighted,leaden
Weirdos,spooks
Whack,wallop
Whacking,lacing
Whalebone,baleen
Wheeled,rolled
Wheeled vehicles,wagons
Whips,quirts
Whist,hearts
White person,semite
White sturgeon,beluga
Whiteness,bleach
Whizzed along,zoomed
Wicked,severe
Wickedly,evilly
Wickerwork,caning
Wielded,pumped
Wields,exerts
Wild goats,ibexes
Winding,twisty
Windy,breezy
Wine bottle,magnum
Wing,pennon
Winter melon,casaba
Wipe,sponge
Wiped up,mopped
Wirelesses,radios
Wise man,mentor
Wishing,hoping
,liking
With child,gravid
With self-possession,calmly
Withdraw,recede
Wither,shrink
Withered,shrank
Without light,darkly
Without question,easily
Without rigidity,limply
Withstands,defies
Withstood,defied
Wits,humors
Womb,uterus
Wood,forest
Wood nymphs,dryads
Wooden shoes,sabots
Woodlands,silvas
Woodwinds,flutes
Woody plant,lupine
Woody plants,lupins
Wooer,suitor
Wore round,tacked
Workout suit,sweats
World,cosmos
,nature
World-wide,global
Worship,revere
Wrangles,brawls
Wrapped,draped
Wreaks,brings
Wrestling hold,nelson
Wretchedness,misery
Wriggling,wiggly
Wrinkle,crease
,pucker
Wrist,carpus
Wrist bone,carpal
Write,scrawl
Write down,notate
Writer,author
Writing implement,crayon
,pencil
Writing paper,vellum
Written agreement,escrow
Written document,papers
Written records,copies
Wry,ironic
Yanked,jerked
Yapped,yelped
Yearn,hanker
Yell,outcry
Yes-man,stooge
Yield,afford
,relent
Young bird,eaglet
Young birds,chicks
Young girl,lassie
Young girls,lasses
Young mammal,kitten
,piglet
Young woman,sexpot
Youth subculture,bikers
Youthful,vernal
Zephyr,breeze
Zero,nought
Zest,relish
Zone,island
Abandon,forsake
Abating,slaking
Abbreviate,abridge
,shorten
Abdomens,bellies
Abducts,kidnaps
Abhorred,loathed
Abhors,loathes
Abjectly submissive,slavish
About,roughly
Absconds,decamps
Absolutely,utterly
Absolved,shriven
Absolves,shrives
Abstainer,ascetic
Abstaining from food,fasting
Abstains,desists
Abuzz,buzzing
Academic degree,honours
Academic term,session
Academy,yeshiva
Accelerate,quicken
Acceleration,speedup
Accept,consent
,welcome
Acclaiming,hailing
Acclamation,plaudit
Accommodated,adapted
Accompanies,escorts
Accomplish,achieve
Account,history
Account books,ledgers
Accumulate,collect
Accumulated,accrued
,amassed
Accumulates,amasses
Accumulation,accrual
Accuse,arraign
,impeach
Accustoming,inuring
Acetaminophen,tylenol
Achieves,attains
Acid,acerbic
,caustic
Acidifying,souring
Acoustic device,muffler
Acquirer,securer
Acquiring,getting
Acrid,pungent
Act of persuading,suasion
Acted involuntarily,blinked
Activate,actuate
,trigger
Activated,sparked
Actualize,realise
Acyl groups,acetyls
Adage,proverb
Adages,bywords
Adaptability,pliancy
Adding together,totting
Adieu,goodbye
Adjoined,abutted
Adjudge,declare
Adjust,conform
Adjusted,aligned
Admiring,envying
Adopt,espouse
Adrift,aimless
Adulterated,debased
Adulteresses,hussies
Adumbrate,outline
Advance,promote
Advise,apprise
,apprize
,propose
,suggest
Affable,cordial
Affairs,matters
Affiance,betroth
Affirmed,claimed
Affixes,appends
Afforded,yielded
Aforethought,plotted
Age brackets,cohorts
Aggressively,sharply
Agitates,foments
Agitation,stewing
Aglow,lambent
Agrees,concurs
Agricultural laborer,cropper
Agriculturalists,growers
Agriculture,farming
Aids,assists
Aim,purport
,purpose
Aims,directs
Air passage,snorkel
Airfield,airport
Airfoil,aileron
Airfoils,rudders
Airman,aviator
Akin,kindred
Alarm,horrify
Alarm bells,tocsins
Alcoholics,boozers
Alga,seaweed
Algebraic language,fortran
Aligns,adjusts
Alike,similar
Alimentary paste,ravioli
Allegory,parable
Alleviate,relieve
Alligator pear,avocado
Allots,assigns
Allows,permits
Alluvial deposits,placers
Aloof,upstage
Also,besides
Alternative,obverse
Alternatively,instead
Altogether,totally
Alumina,alundum
Am born,hatched
Amaze,astound
,flummox
,mystify
,nonplus
,perplex
,stupefy
Amazed,baffled
,stunned
Amazes,baffles
,puzzles
Amazing,awesome
Ambled,moseyed
Ambush,scupper
Ambushed,waylaid
Ambushes,waylays
Ameliorate,improve
Amends,damages
Amide,peptide
Amine,aniline
Amok,berserk
Ampere-second,coulomb
Ample,copious
Amplify,magnify
Amusement park,funfair
Analgesic,anodyne
Anarchic,lawless
Ancestry,lineage
Anchorage ground,mooring
Angelic,sainted
,saintly
Angels,seraphs
Anger,hackles
Angered,enraged
Anguish,torment
Angular unit,sextant
Angular units,radians
Animadversion,censure
Animal foot,trotter
Animal groups,litters
,warrens
Animal material,dentine
Animal pigment,melanin
Animal product,beeswax
Animal skin,leather
Animal tissue,coronet
Animate,inspire
Anniversary,jubilee
Annoyed,nettled
Annoying,galling
Annoys,nettles
Answered,replied
Answers,replies
Ant,pismire
Antacid,rolaids
Anticipate,foresee
,predict
Anticipated,awaited
,foresaw
Anticipates,expects
Anticoagulant,heparin
Anyhow,anyways
Apartment,flatlet
Appal,outrage
Appalled,shocked
Apparel,clothes
Appareled,dressed
Apparent,evident
,seeming
Apparition,phantom
,spectre
Appealed,pleaded
Appeared,sounded
Appease,assuage
,mollify
,placate
Appeasement,calming
Appends,affixes
Application program,browser
Applies,employs
Apply,utilise
,utilize
Appointed,decreed
Approaches,avenues
Appropriate,earmark
,reserve
Approvals,credits
Apse,tribune
Aptly,capably
Arachnids,spiders
Arbitrate,mediate
Arbitrated,liaised
Arbitrates,liaises
Arbitrators,umpires
Arbour,pergola
Arc,rainbow
Arcades,loggias
Arced,arching
Archangel,gabriel
,michael
Arches,cambers
Architectural style,bauhaus
Ardent,fervent
Area unit,hectare
Arguer,debater
Argues,defends
Arm bone,humerus
Armament,torpedo
Armor plate,roundel
Armor plates,helmets
Army unit,brigade
,platoon
Aromatic hydrocarbon,benzene
,benzine
Arouse,provoke
Arousing,evoking
Array,panoply
Arresting,nabbing
Arrogance,hauteur
Article of commerce,tinware
Articulated,phrased
Articulateness,fluency
Articulates,phrases
Artificial,stilted
Artificial languages,pidgins
Artistic movement,fauvism
Artistry,prowess
Ascent,liftoff
Ascertained,insured
Ascertains,insures
Aseptic,sterile
Asexual reproduction,budding
,fission
Ashcan,dustbin
Ask,consult
,enquire
,inquire
Asked over,invited
Asks over,invites
Aspirant,wannabe
Assault,mugging
Assembled for use,mounted
Asserted,averred
Asserting,avowing
Assess,valuate
Assign,ascribe
Assigned,deputed
,imputed
Assigns,deputes
,imputes
Assimilates,absorbs
Assistants,helpers
Assisted,abetted
Associate,connect
Associating,linking
Associative relation,linkage
Assortment,variety
Assumed,fictive
Assumption,premise
Asterisked,starred
Astonishing,amazing
Astringent drug,styptic
Astronomy units,parsecs
Asylums,refuges
At large,escaped
Ate into,rankled
Atom,isotope
Atomic,nuclear
Atomiser,sprayer
Atone,expiate
Atrophy,wasting
Attack,bombing
Attack aircraft,fighter
Attacking,sniping
Attainment,success
Attempted,essayed
Attempts,efforts
Attest,certify
Attics,garrets
Attorneys,lawyers
Attraction,binding
,gravity
Audience,viewers
Aureoles,coronas
Authorisation,mandate
Authorise,empower
Authors,writers
Autocrats,despots
,tyrants
Automatic,robotic
Autonomy,liberty
Avers,alleges
Averted,avoided
Avoid,obviate
Avoided,averted
,shirked
Avoirdupois unit,kiloton
Awful,dreaded
,fearful
Babble,blather
,blither
Babies,cherubs
,infants
Babyhood,infancy
Back talk,sassing
Back up,support
Backache,lumbago
Backbiter,libeler
Backstop,catcher
Bad person,seducer
,shocker
Bad persons,wasters
Bad temper,tantrum
Bade,adjured
Badminton,doubles
,singles
Badmouth,traduce
Bagpipe,musette
Baited,taunted
,twitted
Baiting,razzing
Baked,parched
,shirred
Balcony,gallery
Balking,jibbing
Ball,globule
Balladeer,crooner
Bandit,brigand
Banged,slammed
Bank clerk,cashier
Bantered,chaffed
Bantering,joshing
Baptist denomination,dippers
Bar,taproom
Bargainer,haggler
Bargainers,dealers
Bargains,dickers
Barge,dredger
Barman,barkeep
Barmy,zestful
Barn,cowshed
Baronage,peerage
Bars,saloons
Bartender,barmaid
Baseball diamond,infield
Basins,cirques
,corries
Basked,enjoyed
Baskets,punnets
Basting,tacking
Batsman,slugger
Batter,batsman
Battering,banging
Batters,buffets
Bay lynxes,bobcats
Be alive,breathe
Be uncomfortably hot,swelter
Beaked parsley,chervil
Bean tree,catalpa
Beards,goatees
Bearer,carrier
Bears,endures
Bears upon,affects
Bears witness,adduces
Beat,trounce
Beats,hammers
Beau ideal,paragon
Bedaub,besmear
Bedchamber,bedroom
Bedclothes,bedding
Bedding,bedroll
,blanket
Bedding down,dossing
Bedevil,crucify
Bedridden,bedfast
Bedroom,boudoir
Beer makers,brewers
Befallen,betided
Befalls,betides
Before,earlier
Before anything else,firstly
Befuddle,confuse
Beg,implore
Began,started
Begging,praying
Beginners,novices
Beginning,kickoff
Behemoth,goliath
Belch,burping
Believers,theists
Belligerence,warpath
Belly,abdomen
Belly laughs,guffaws
Bellying,bulbous
Below,beneath
Belt,baldric
Bemire,begrime
Bemoans,bewails
Benches,settees
Bending,flexion
Benign tumor,adenoma
Beryl,emerald
Besmirched,defamed
Besmirches,defames
Best-loved,favored
Bestial,brutish
Bestirring,rousing
Bestows,blesses
Betides,befalls
Betrayal,perfidy
,sellout
Bettors,punters
Bevelled,mitered
Beverage,potable
Bewails,bemoans
Bewilders,bemuses
Bible in Bible,vulgate
Bibulous,drunken
Bicker,quibble
Bickered,niggled
Bickers,niggles
Bid,beseech
,entreat
Bidding,command
Bids,adjures
Big cat,cheetah
,leopard
Big shot,supremo
Bigwig,kingpin
Bill,invoice
Billfolds,wallets
Billowing,surging
Binary compound,ammonia
,hydride
Biological research,cloning
Bird of prey,vulture
Birth defect,harelip
Biscuits,cookies
Bishopric,diocese
Bison,buffalo
Biter,nibbler
Bitterness,rancour
Bivalve,scallop
Bivalves,mussels
Blabbermouth,tattler
Blabs,peaches
Black Vernacular,ebonics
Black person,negress
Black ties,tuxedos
Blackball,barring
Blamed,blessed
Bland,insipid
Blankets,afghans
Blanks out,forgets
Blares,clamors
Blasts,smashes
Blazing,glaring
Blessed,blasted
Blesses,anoints
Blighted,plagued
Blights,plagues
Blinding,blazing
Blister,pustule
Blithely,happily
Blocked,stopped
Blonde,towhead
Blood disease,anaemia
Blood sport,hunting
Bloodsuckers,leeches
Blossoms,unfolds
Blot,splotch
Blotch,splodge
Blots,smudges
Blouses,middies
Blower,bellows
Blowout,runaway
Blue cheese,stilton
Blue devils,vapours
Blunder,bloomer
,blooper
Blundered out,blurted
Blunderer,bungler
Blundering,boobing
,goofing
Blunders,botches
,bungles
Bluster,bravado
Blustered,boasted
,bragged
,vaunted
Blustering,touting
Boarders,lodgers
,roomers
Boards,embarks
Boas,pythons
Boaster,bragger
Boater,leghorn
Bode,betoken
,portend
,presage
Boded,augured
Bodily process,tearing
Bodily processes,breaths
Bodkin,poniard
Body of water,estuary
Body suit,leotard
Body waste,excreta
Bogeyman,bugaboo
,bugbear
Boiled,poached
Boils,simmers
Bolt,rigidly
,stiffly
Bombardment,barrage
Bombing,zapping
Bonuses,fillips
Boobies,dummies
Booby,pinhead
Booklets,folders
Boom,roaring
,thunder
Boorish,loutish
Booty,plunder
Bordello,brothel
Border,selvage
Bore,endured
Bore witness,adduced
Bored,drilled
Boring,tedious
Boss,foreman
Bosses,honchos
Botch,blunder
Botched,bungled
Bothered,daunted
Bouncy,springy
Bound,confine
,trammel
Bounding,jumping
,leaping
Bounds,springs
Bouquet,corsage
,nosegay
Bowed,acceded
Bowers,arbours
Bowling,tenpins
Bows,accedes
Boxers,drawers
Bra,bandeau
Bracing,poising
Bracts,spathes
Braggart,boaster
Bragging,crowing
Braid,pigtail
Braids,tresses
Brain disorder,aphasia
Branched,pronged
Branching,forking
Brandies,cognacs
Brands,marques
Brandy glass,snifter
Brass instrument,clarion
Bravery,courage
Break down,crumble
,crumple
Breakfast foods,mueslis
Breaking,busting
Breaking down,parsing
Breaks loose,escapes
Breaks up,sunders
Breakwater,seawall
Breakwaters,groynes
,jetties
Breastbone,sternum
Breastfeeds,suckles
Breasts,titties
Breastwork,parapet
Breathe,respire
Breathed,wheezed
Breathed out,exhaled
Breathes,hiccups
,wheezes
Breathes out,exhales
Breeding ground,rookery
Breezes,zephyrs
Bribes,payoffs
Brigands,bandits
Bring forth,produce
Bring to light,unearth
Bringing up,rearing
Brings off,manages
Brings through,rescues
Bristly,prickly
Broiled,grilled
Broke out,erupted
Brooding,pensive
Brotherly love,charity
Brought,wreaked
Brought off,managed
Browbeats,hectors
Brown coal,lignite
Bruise,contuse
Brush,thicket
Brush kangaroo,wallaby
Brusquely,bluntly
Brutal,vicious
Brute,beastly
,bestial
Bubbling,foaming
Buckle under,succumb
Buddies,cronies
Buffet,minibar
Buffets,batters
Bugging,teasing
Bugs,badgers
,pesters
Building,edifice
Bulging,bellied
Bull,bruiser
Bullets,dumdums
Bullfighter,matador
,picador
Bullies,rowdies
Bully,corking
,ruffian
Bulwark,rampart
Bum,lowlife
Bumming,cadging
Bumper cars,dodgems
Bumpy,jolting
Bunch,cluster
Bundle,package
Bundles,packets
Bungalow,cottage
Bungled,botched
Bungler,bumbler
,fumbler
Burbled,gurgled
Burbles,gurgles
Burbling,gushing
Burden,loading
Burdensome,onerous
Burgled,heisted
Buries,entombs
Burn,combust
,smolder
Burning up,flaring
Burnt,scalded
Burps,belches
Burred,bristly
Burrows,tunnels
Burst inward,implode
Buses,jitneys
Bush,outback
Business enterprise,finance
Busted up,wracked
,wrecked
Butteries,larders
Butts,adjoins
Buzzed,seethed
Buzzes,seethes
By law,legally
Bypass,beltway
Byways,bypaths
,byroads
Cabal,faction
Cabooses,galleys
Cad,bounder
Cadger,moocher
Cadgers,mooches
Caissons,coffers
Cajole,blarney
,wheedle
Cajoling,coaxing
Calculate,compute
Calculator,actuary
Caliber,quality
Call,summons
Call together,convoke
Calling,phoning
Calls,hollers
,screams
Calls off,cancels
Caloric,thermal
Came,arrived
Camp,bivouac
,hutment
Campaign,crusade
Camping,tenting
Cancer,sarcoma
Candelabrum,menorah
Candidate,nominee
Cane,malacca
Canines,cuspids
,jackals
Canonical hour,vespers
Cap,ferrule
Capes,tippets
Capital of Guinea,conakry
Capital of King,camelot
Capsule,eyeball
Captain,skipper
Captivated,charmed
Captivity,durance
Capture,bewitch
,enamour
,seizure
Captures,enamors
Car tire,retread
Card games,euchres
Card index,rolodex
Card player,sharper
Card-playing,betting
Career,calling
Careful and sensible,prudent
Caressed,fondled
Caresses,fondles
Cargo,freight
,payload
Carnal,fleshly
Carousing,bacchic
Carrier,flattop
Carriers,bearers
Carry,portage
Carry through,perform
Cartilage,gristle
Cartoon strip,funnies
Case,lawsuit
Casing,gearbox
Caskets,coffins
Cassock,soutane
Castaway,ishmael
Castaways,pariahs
Castigate,chasten
Castles,palaces
Casual,cursory
Casuist,sophist
Catastrophic,ruinous
Catches fire,ignites
Categories,classes
Cathedral,minster
Catnaps,siestas
,snoozes
Cattle farms,ranches
Cattle pens,corrals
Cattle thief,rustler
Caught,grabbed
,hitched
,lassoed
,snagged
Cause friction,scratch
Cause to disbelieve,unteach
Caused to change,altered
Causing,sending
Causing to flee,routing
Cavalryman,dragoon
,trooper
Cavort,disport
,rollick
,skylark
Cavorted,frisked
Cavorting,larking
,romping
Cavorts,frolics
Ceding,cession
Celestial bodies,planets
,quasars
Celestial points,zeniths
Cell division,mitosis
Cellulose ester,viscose
Centers,middles
Ceramic ware,pottery
Certifies,attests
Certify,licence
,license
Chain mail,hauberk
Chalices,goblets
Challenge,dispute
,gainsay
Change by reversal,correct
Change integrity,liquefy
Change of course,turning
Change of integrity,burning
,joining
Change of location,flowing
Change of shape,bending
,folding
Change of state,cookery
,cooking
,wetting
Change shape,flatten
,stretch
Change surface,roughen
Change taste,sweeten
Changed over,shifted
Changes intensity,softens
Changes posture,uncurls
Changes shape,deforms
Changes surface,unfurls
Changing by reversal,undoing
Changing surface,curling
Channel,limbers
,tideway
Channels,straits
Chanted,intoned
Chants,intones
Chaperons,duennas
Chaplets,wreaths
Chapped,cracked
Chaps,fellows
Character,heroine
,persona
Character printers,telexes
Characteristic,feature
Charge,appoint
Charges,accuses
,indicts
Charm,capture
Chart,profile
Chase,pursuit
Chased,pursued
Chaser,pursuer
Chasing away,shooing
Chasms,abysses
Chats,confabs
,natters
Chatter,maunder
,palaver
,prattle
,twaddle
Chattered,clacked
,gabbled
,tattled
Chatterer,babbler
Chattering,prating
Chatters,gabbles
,gibbers
,tattles
Chattily,volubly
Cheating,bilking
Cheats,jockeys
Cheekily,brashly
Cheer,lighten
Cheerful and bright,beaming
Cheers,banzais
Chemical agent,oxidant
Chemical agents,actives
Chemical phenomenon,valency
Chemical weapon,teargas
Chemises,teddies
Chequered,checked
Chest,toolbox
Chest of drawers,dresser
,highboy
Chevron,stripes
Chewed,munched
Chewed the fat,chatted
Chewing,gumming
Chews,munches
Chicken,rooster
Chide,lecture
Chided,berated
,rebuked
,scolded
Chides,berates
,rebukes
Child,tiddler
Chili pepper,cayenne
Chill,frisson
Chirped,cheeped
Chirrup,twitter
Chocked up,crammed
Choice,willing
Choice morsels,tidbits
,titbits
Chooses,selects
Chortle,chuckle
Chorus,refrain
Christen,baptise
,baptize
Christian recluse,eremite
Chromatic colors,pastels
Chuckle,chortle
Chums,buddies
Church officers,deacons
Churning,roiling
Cider,scrumpy
Cigar,cheroot
Cigars,stogies
Cinder,clinker
Cinematography,filming
Cipher,encrypt
Circulate,podcast
Circumscribed,limited
Circumvent,besiege
Cistern,cesspit
Citrus tree,kumquat
,tangelo
Civilian garb,civvies
Clad,clothed
Claim,profess
Claimed,exacted
Clamor,blaring
Clams,shekels
Clangs,crashes
Clap,applaud
Claptrap,bombast
,fustian
Clash,collide
Classifies,assorts
Claw,pothook
Claws,pincers
Cleaning,purging
Cleaning up,tidying
Cleansed,douched
Cleanses,douches
Cleansing,bathing
Clerks,mappers
Cleverly,smartly
Climbers,legumes
Climbing bittersweet,waxwork
Climbing iron,crampon
Clings,coheres
Clinkers,cinders
Clique,coterie
,ingroup
Cloddish,doltish
Clodhoppers,brogans
,brogues
Clog,congest
Clogged,clotted
Closest,nearest
,nighest
Cloth,textile
Clothe,apparel
,raiment
Clothes,dresses
Clothes dryer,wringer
Clothing,togging
Cloths,fabrics
Clotted,clogged
Cloud,aerosol
,cumulus
,stratus
Cloudburst,torrent
Clouded,sunless
Clover,trefoil
Cloy,surfeit
Cloying,treacly
Club,society
Club soda,seltzer
Clubs,cudgels
Clumsy persons,duffers
Clung,cohered
Coagulated,curdled
Coal blacks,ebonies
Coal miner,collier
Coaxed,cajoled
Coaxes,cajoles
Cob,filbert
Cocoa,criollo
Codas,finales
Coddles,pampers
Code,bushido
Coffer,caisson
Coffins,caskets
Cognitive operation,process
Coifs,hairdos
Coiling,helical
,whorled
Coils,spirals
,volutes
Coinage,mintage
Coinages,species
Coincide,overlap
Cold cereal,granola
Cold-blooded,inhuman
Colic,griping
Collage,montage
Collapse,deflate
Collect,compile
Collected,hoarded
Collective farm,kibbutz
Collectively,jointly
Collectivist,leftist
Collects,gathers
Collisions,pileups
Colonised,settled
Colonist,settler
Coloring,tinting
Coloring material,pigment
Combat,wrestle
Combination,amalgam
Combustion,flaming
Comeback,riposte
Comes,arrives
Comestible,pabulum
,victual
Comeuppance,deserts
Comfort,console
Comforted,soothed
Comforts,soothes
Coming,closure
Coming into being,genesis
Command,bidding
Commandeer,skyjack
Commands,behests
Commiserate,condole
Commit forever,consign
Commitment,loyalty
,promise
Committee members,regents
Commonly,usually
Commonplace,humdrum
Communication system,network
Compacted by ironing,pressed
Companion,comrade
Compare,collate
Compatibility,harmony
Compels,obliges
Complain,grizzle
Complaint,ailment
Component part,portion
Composition,penning
,writing
Compositors,setters
Comprehended,grasped
,savvied
Comprehends,savvies
Comprise,contain
Compunction,remorse
Computer,website
Computer code,address
Con,defraud
,swindle
Concealing,burying
,masking
Concede,confess
Conceive,believe
,gestate
Concentrated,riveted
Conceptualization,framing
Concern,pertain
Conciliate,appease
Concisely,briefly
Concoction,mixture
Concourses,throngs
Condemned,decried
Condemns,decries
Condenses,distils
Conductors,coppers
Conduits,sluices
Cone shapes,funnels
Confess,concede
Confessing,finking
Configuration,contour
Confiscate,impound
Conflagration,inferno
Conflicts,battles
Conformity,keeping
Confused,garbled
Confusion,bluster
Congealed,jellied
Conjunction,synapse
Conjunctivitis,pinkeye
Conjured,invoked
Conjures,invokes
Connective tissues,fascias
,marrows
Conned,diddled
,nobbled
Conning,gypping
,rooking
Connoted,implied
Connotes,implies
Cons,diddles
,nobbles
Conscious,witting
Conservatives,neocons
Considered,weighed
Considers,regards
Console,comfort
Consonants,labials
Conspirator,plotter
Conspire,collude
Constricted in size,cramped
Consultant,adviser
,advisor
Consumes,ingests
Contagious disease,measles
Contaminates,infects
Contempt,despite
Continue,proceed
Contorted,writhed
Contortion,torsion
Contraceptive,pessary
Contractile organs,muscles
Contractor,haulier
Contractors,haulers
Contradicting,belying
,denying
Contradiction,paradox
Contribute,conduce
Contriver,planner
Contrives,invents
Control surface,airfoil
Controversy,arguing
,polemic
Contused,bruised
Contuses,bruises
Convenience food,takeout
Conveniently,handily
Convent,nunnery
Convergence,meeting
Convergent thinkers,solvers
Convex,bulging
Convulsive,spastic
Cook,roaster
Cookhouse,caboose
Cooking utensil,griddle
Cooking utensils,turners
Cope,grapple
Copse,spinney
Copy,imitate
Corded,twilled
Cordial,affable
Core,essence
,nucleus
Cores,kernels
Corn liquor,bootleg
Cornered,trapped
Cornet,trumpet
Cornice,valance
Cornices,pelmets
Corona,aureole
Corporal punishment,stoning
Corporate executive,insider
Corporate trusts,cartels
Corpse,cadaver
Corridor,hallway
Corroborate,confirm
Corroborates,affirms
Corroding,pitting
Corrosive,mordant
Corrupt,deprave
,vitiate
Corrupts,debases
Corsage,bouquet
Coruscate,sparkle
Cosmetics,makeups
Cosmic time,equinox
Coteries,cliques
Couches,daybeds
Counsel,pleader
Counselled,advised
Counsels,advises
Counterfeit,forgery
Counterfeiters,forgers
Countervails,offsets
Country person,peasant
Courage,bravery
Courageously,bravely
Course,dessert
,raceway
Court game,netball
Cover,embrace
Covering,dealing
Coveted,desired
Covetous,jealous
Cowboy,cowgirl
,cowhand
,cowherd
,puncher
,vaquero
Cowboys,gauchos
Cowered,huddled
Cowers,huddles
Cowhand,cowpoke
Cowhands,cowboys
Cows,heifers
Crack,fissure
,volcano
Cracked,chapped
Cracker,pretzel
,saltine
Craftsman,artisan
Crafty,cunning
,knavish
Crash,clangor
Crate,soapbox
Creak,screech
Crease,scrunch
Creating by removal,digging
Creating fabric,weaving
Creation,classic
Creative persons,artists
Creatures,animals
Credit,ovation
Crept,crawled
,sneaked
Crest,coxcomb
Cried plaintively,bleated
Criers,weepers
Crimson,reddish
Cringed,quailed
Cringes,grovels
,recoils
Cringing,funking
,wincing
Crinkled,rippled
Crippled,halting
Crisis,dunkirk
Criticism,reproof
Crocus,saffron
Cross,jaywalk
Crossing,fording
Crouches,hunkers
Crow blackbird,grackle
Crowbars,jemmies
Crowed,gloated
Crowns,diadems
Crucify,bedevil
Crumbly,friable
Crush,oppress
Crushed,humbled
Crushing,beating
Cry,blubber
,exclaim
Crying,weeping
Cubs,rookies
Cuckoo,fathead
,jackass
Cuddle,snuggle
Cuddled,nuzzled
Cuddles,nestles
,nuzzles
Culinary art,cuisine
Cultivated land,tillage
Cultivation,tilling
Cults,furores
Culture,letters
Cunning,slyness
Cup,chalice
Cupboards,closets
Curb,control
Curb roof,mansard
Cure-all,nostrum
Curio,whatnot
Current,riptide
Current units,amperes
Currently happening,ongoing
Curt,brusque
Curtain,drapery
Curving inward,concave
Cushioning,padding
Cushions,pillows
Custodian,curator
Custodians,keepers
Custom-made,bespoke
Customs,rituals
Customs union,benelux
Cut of meat,brisket
,sirloin
Cut off,disrupt
Cut-rate sale,selloff
Cutaneous sensation,itching
Cutout,standee
Cuts,reduces
Cutting tool,cutlery
Cycle rickshaw,pedicab
Cyclist,wheeler
Cyclone,typhoon
Daft,bonkers
,haywire
Dagger,sticker
Dainty,mincing
Dais,rostrum
Daises,podiums
,pulpits
Damages,redress
Damned,unsaved
Dampen,moisten
Damply,moistly
Dance music,beguine
,mazurka
,ragtime
Dandified,foppish
Dandy,gallant
Dapper,raffish
Dappled,mottled
Dapples,patches
Daredevil,hothead
Daredevils,madcaps
Dark reds,clarets
Dart,flutter
Darted,flitted
Dashed,scooted
,scudded
Database,listing
Dawn,sunrise
Dawns,auroras
Daydreaming,reverie
Daylight,daytime
,evening
Days,morrows
Dead bodies,mummies
Dead body,carcass
,carrion
Deadlock,impasse
Deadly or sinister,baleful
Dealers,mongers
,traders
Dear,beloved
,darling
Deathless,undying
Deaths,demises
Debility,frailty
Decanters,carafes
Decapitates,beheads
Decay,rotting
Deceitfully,venally
Deceived,cozened
,deluded
Deceiver,cheater
Deceives,deludes
Decide,measure
Decides,orients
Deciphered,decoded
Deciphers,decodes
Decision making,judging
Declaimed,recited
Declaims,recites
Declare,adjudge
Declined,refused
Declines,refuses
,worsens
Decorated,adorned
Decreased,reduced
Decreases,lessens
Decry,condemn
Dedicated,devoted
Dedicates,devotes
Deduced,derived
Deduces,derives
Deeply suntanned,browned
Defamation,calumny
,epithet
,obloquy
Defame,slander
Defamed,smeared
,sullied
Defames,sullies
Defeat,licking
,shutout
Defect,blemish
Defendant,accused
Defense force,bastion
Defensive structure,outwork
Deficient,lacking
Define,delimit
Defining,shaping
Defogs,demists
Defrauding,conning
Defrayal,payment
Defrosters,deicers
Defrosting,deicing
Degrees,extents
Deice,defrost
Deject,depress
Delectation,delight
Deleterious,hurtful
Deliberate,careful
Delicacies,goodies
Delicate,fragile
Delighted,pleased
Delights,pleases
Delimited,bounded
Deliver the goods,succeed
Delivery,airdrop
Deliveryman,milkman
Dells,dingles
Delude,deceive
Deluxe,opulent
Demand,require
Demons,dybbuks
Departing,varying
Departure,takeoff
Dependants,minions
Depict,portray
Deport,fluster
Deported,behaved
Deportment,manners
Deports,behaves
Depositing,wedging
Depositories,museums
Depository,archive
,storage
Depresses,dejects
Depression,crinkle
,wrinkle
Deprive,bereave
Deprived of sight,blinded
Deprives,divests
Deprives of freedom,detains
,interns
Depriving,weaning
Derived,deduced
Derives,deduces
Deriving,gaining
Descending,falling
Descent,sinking
Descents,abseils
,rappels
Describes,depicts
,reports
Deserved,merited
Designs,layouts
Desire,craving
,wishing
Desired,coveted
Desirous,wishful
Desist,abstain
Desperation,despair
Despicably cowardly,dastard
Despise,contemn
Despite,disdain
Despoil,ransack
Destining,dooming
Destroyers,vandals
Detached by cutting,severed
Detail,minutia
Detect,observe
Detected,noticed
Detection,sensing
Detectors,sensors
Detects,notices
Detention,custody
Detergent,anionic
Deteriorate,devolve
Determination,finding
Determine,refract
Determined,counted
Detonate,explode
Detractor,knocker
Develop,acquire
Developed,evolved
,pupated
,teethed
Developing,arising
Develops,evolves
,pupates
,teethes
Deviates,diverts
Devil,dickens
Devils,daemons
Devoutly,piously
Dexterity,sleight
Diacritical mark,cedilla
Diacritical marks,macrons
Diary,journal
Dicker,bargain
Dictatorship,tyranny
Die,decease
Died,croaked
,expired
Dies,expires
Difficult to chew,gristly
Difficulty,pitfall
,problem
,rattrap
,trouble
Diffraction grating,echelon
Diffuse,pervade
Diffusing,imbuing
Diffusion,osmosis
Digging,delving
Digital cameras,webcams
Digs,shovels
Dilate,distend
Dilettante,dabbler
Diluent,thinner
Dinghy,rowboat
Diplomacy,finesse
Diplomatic building,embassy
Dipping,dunking
Dips,dabbles
Direct,operate
Directing,guiding
Director,manager
Dirge,requiem
Dirigible,airship
Dirty,unclean
Dirtying,soiling
Disagree,dissent
Disagrees,differs
Disappears,absents
Disappointment,letdown
Disaster,tragedy
Disbursement,expense
Disc,platter
Discard,dispose
Discharge,leakage
Disconnects,unplugs
Discount,dismiss
Discourse,context
Discovers,detects
Discrepancy,variant
Disdain,despise
Disembodied spirit,banshee
Disentangle,unsnarl
Disfigured,defaced
Disfigures,defaces
Disguised,cloaked
Dish aerials,saucers
Dishcloth,dishrag
Dished the dirt,bruited
Dishevels,tousles
Disinherits,disowns
Disinterred,exhumed
Disinters,exhumes
Disjoint,divorce
Disk,frisbee
Dislocated,splayed
Dismount,unhorse
Disorderly,jumbled
Dispenser,inhaler
Disperse,scatter
Display,exhibit
Display case,vitrine
Dispose,discard
Disprove,confute
Dispute,quarrel
Disregarded,flouted
Disregards,ignores
Dissolve,disband
Distended,dilated
Distends,dilates
Distinctive,typical
Distinguish,discern
Distort,falsify
Distortion,warping
Distorts,garbles
Distress signals,maydays
Distributes,spreads
Distribution,sharing
Disturbance,turmoil
Disturbed,worried
Diver,frogman
Divest,defrock
,unfrock
Dividends,divvies
Dividing,halving
Divisor,aliquot
Dizzily,giddily
Dizziness,vertigo
Doctors,medicos
Dodging,evasion
Doghouses,kennels
Dogmatism,bigotry
Dolt,dullard
,pillock
Dolts,klutzes
Domain,demesne
Domed,vaulted
Domestic animals,feeders
Domestic cats,mousers
,tabbies
Domestic fowl,chicken
Domestic fowls,turkeys
Domestic sheep,cheviot
,karakul
Dominate,prevail
Dominated,reigned
Done,through
Done by design,willful
Doohickeys,doodads
Doom,destine
Doorbells,buzzers
Doorknockers,rappers
Dork,schmuck
Dose,lozenge
Dotted,flecked
,specked
Double,twofold
Double reed,bassoon
Doubt,dubiety
Doubter,sceptic
,skeptic
Doubtful,dubious
Doughnut,annulus
Dozed,drowsed
Dozes,drowses
Draftsmanship,drawing
Drainpipe,culvert
Dramatic art,theater
Drank,guzzled
Drape,curtain
Draped,wrapped
Draughts,tipples
Drawing,pulling
,tracing
Drawn,haggard
Dreaminess,languor
Drenched,swamped
Drenching,sousing
Dress,dandify
Dressed,attired
Dressed up,primped
Dresses,attires
Dressing,donning
Dressmaking,couture
Dribble,trickle
Dried fruits,raisins
Drift,drumlin
,impetus
Drifted,floated
,strayed
Drifter,vagrant
Drifting,roaming
Drinker,guzzler
Drinkers,sippers
Drinking,boozing
,downing
,sipping
Drinking vessel,tankard
Drinks,fuddles
,guzzles
Driver,wagoner
Drivers,mahouts
Drives away,dispels
Drool,baloney
Droopy,sagging
Drop,driblet
,plummet
Dropped behind,trailed
Drovers,herders
Drudging,toiling
Drug addicts,junkies
Druggist,chemist
Drum,timbrel
Drummed up,rallied
Drums up,rallies
Drunken,sottish
Drunken revelry,debauch
Ducts,airways
Duds,threads
Dugout,foxhole
Dugout canoe,pirogue
Dull,muffled
Dumbly,densely
Dump trucks,tippers
Dumpling,gnocchi
Dung beetles,scarabs
Dunking,dipping
Duping,gulling
Duplicators,copiers
Dusky,swarthy
Dustbins,ashcans
Dutch monetary unit,guilder
Duty-bound,obliged
Dwell,consist
Dwelt,brooded
Dying,conking
Dysphoric,unhappy
Eagerly desirous,anxious
Ear-shell,abalone
Earliest,soonest
Earnings,profits
Earns,garners
Earth,moraine
Earth science,geology
Earth-ball,truffle
Earthquake,temblor
Eased,allayed
Easily agitated,nervous
Eating,feeding
Eating apple,winesap
Eating apples,pippins
Eating disorder,bulimia
Eats into,rankles
Eccentric,bizarre
,oddball
Ecstasy,rapture
Eddying,purling
Edge,milling
,wayside
Edge tools,chisels
,scythes
Edgy,jittery
,restive
,uptight
Edited,emended
Eels,congers
Efficiency,economy
Efficient person,machine
Effulgent,radiant
Eject,ovulate
Elaborate,expound
Elbow room,parking
,seating
Elder,doyenne
Electric motor,starter
Electric potential,voltage
Electric power,wattage
Electrode,cathode
Electronic devices,dongles
Electronic images,bitmaps
Elevation,raising
Elf,gremlin
,sandman
Ellipses,circles
Elucidate,clarify
Emancipate,manumit
Embarrassed,abashed
Embarrasses,abashes
Embed,implant
Embitter,envenom
Embolden,hearten
Emoticons,smileys
Emotionally hardened,callous
Emulator,copycat
Enacts,ordains
Enchantress,delilah
Enclose,envelop
Enclosed spaces,hollows
Encloses,enfolds
Encrypts,ciphers
End products,outputs
Endeavored,striven
Endeavors,strives
Endocrine,hormone
Endocrine gland,thyroid
Endows,invests
Endure,survive
Endures,suffers
Enduring,abiding
Enforced,imposed
Enforces,imposes
Enigma,mystery
Enjoyed,savored
Enjoying,basking
Enlightened,edified
Enlightens,edifies
Enlisted officers,noncoms
Enlisted person,soldier
Ennoble,dignify
Enraged,angered
Enrol,recruit
Enrolled,drafted
Ensnares,entraps
Enthroned,crowned
Enthroning,vesting
Enthusiast,fanatic
Enticed,tempted
Entire system,shebang
Entrails,innards
,viscera
Entrance,gateway
,ingress
,pithead
Entrap,ensnare
Entwined,knitted
Enumerate,itemise
,itemize
Envelop,enclose
Environs,setting
Envisage,imagine
Ephemeral,passing
Epicure,gourmet
Epidermis,cuticle
Epoch in Tertiary,miocene
Equated,likened
Equilibrium,balance
Equivalent word,synonym
Erect in posture,unbowed
Eroded,scoured
Eroding,gnawing
,wearing
Error,mistake
Erudite,learned
Escape,getaway
Eschewed,shunned
Essential amino acid,leucine
Established,founded
Esteem,respect
Esteemed,honored
Estimating,gauging
Eternal,ageless
Eternal rest,quietus
Eternally,forever
Ethnic minority,berbers
Evaluation,pricing
,scoring
Every bit,equally
Everyday,mundane
,routine
Evidence,grounds
Evil spirit,vampire
Evil spirits,goblins
Evildoers,sinners
Evince,express
Evolve,develop
Ewer,creamer
Ex-serviceman,veteran
Exact,precise
Exalt,beatify
,glorify
Exaltation,ecstasy
Exalting,lauding
Examine,analyse
,analyze
Examiners,testers
Examines by touch,fingers
Excel,surpass
Except,exclude
Exception,elision
Excess,surplus
Excessively,cruelly
Exchanges,barters
Exchanging,cashing
Excise,expunge
Excitement,chiller
,fervour
Excluded,omitted
Excludes,excepts
Excreting,voiding
Excretory organs,kidneys
Execute,fulfill
Executes,fulfils
Executioner,hangman
Exemption,amnesty
,freedom
Exercise,workout
Exerted,wielded
Exhaled,snorted
Exhaust,deplete
,frazzle
Exhausts,tuckers
Exhibit,display
Exist,indwell
Exonerates,acquits
Expanded,thrived
Expands,thrives
Expatriate,refugee
Experienced,relived
Experiences,relives
Experiment,testing
Expiating,atoning
Exploitation,overuse
Explosions,blowups
Explosive compound,cordite
Explosive devices,petards
Explosive unit,megaton
Export,smuggle
Expose,pillory
Expressed,evinced
,uttered
Expressed joy,laughed
Expresses,conveys
,evinces
Expresses emotion,laments
Expressionless,deadpan
Expressway,freeway
,thruway
Expulsion,ousting
Expulsions,ousters
Expunged,excised
Expunges,excises
Expunging,erasure
Extemporaneous,offhand
Extend,broaden
Extended,lengthy
Extractor,forceps
Extremely desirous,athirst
Extremely intricate,gordian
Extremely wet,sopping
Eye blink,winking
Eyeglass,monocle
Fabricators,fibbers
Face cloth,washrag
Factor,element
Factory,cannery
,foundry
Faculties,modules
Failing,missing
Fairies,sprites
Fairly large,sizable
Fairy-slipper,calypso
Fall,descend
Fallacious,unsound
Fallback,pullout
Fallen loosely,flopped
Falls,autumns
False belief,fallacy
Falsehood,untruth
Falter,stammer
,stumble
,stutter
Family line,kinfolk
Famished,starved
Famishes,starves
Fan,devotee
,groupie
Fan out,diffuse
Fans,rooters
Farinaceous,amyloid
Farm horses,dobbins
Farm machines,reapers
,tillers
Farmhands,weeders
Fastening,welding
Faster,quicker
Fate,destiny
Fatness,obesity
Fatuous,asinine
Fatuously,inanely
Faultfinding,carping
Faze,unnerve
Feast,banquet
Feast of Weeks,shavuot
Feather,plumage
Fecklessly,ineptly
Fedora,homburg
,stetson
Feedbag,nosebag
Feeding,grazing
Feign,pretend
Fell,poleaxe
Fellatio,blowjob
Fellers,loggers
Fellow feeling,empathy
Felt sadness,mourned
Female aristocrat,czarina
Female donkeys,jennets
Female parents,mothers
Females,fillies
Feminists,libbers
Fertilized eggs,embryos
Festival,kwanzaa
Fetter bone,pastern
Fiasco,debacle
Fiats,decrees
Fibrous joints,sutures
Fictional,fancied
Fiddles,violins
Fiddling,trivial
Field event,javelin
Field game,hurling
Field strength unit,oersted
Fiendish,demonic
,hellish
,satanic
Fierce,furious
Fiery,igneous
Fig trees,banyans
Fights,opposes
Figure,anatomy
,chassis
,snowman
Filamentous,thready
Filch,purloin
Filches,pilfers
Filled to capacity,brimful
Films,cinemas
Financial backing,funding
Financial condition,poverty
Financial gains,incomes
Find,witness
Finding,solving
Finding fault,blaming
Finding of fact,verdict
Firearm,shotgun
Fireplaces,hearths
Firmament,heavens
Firmly attached,affixed
Firmness,granite
Fish eagles,ospreys
Fished,trawled
Fishing,angling
Fishing boat,trawler
Fishnet,dragnet
Fissure,crevice
Fits,matches
Fitted,matched
Fix up,arrange
Fixed,readied
,secured
Fixes,fastens
,readies
,repairs
,secures
Fixing,mending
Flabby,flaccid
Flag officer,admiral
Flagellum,scourge
Flair,panache
Flannel leaf,mullein
Flap,leaflet
Flapjack,hotcake
,pancake
Flash,twinkle
Flashed,winkled
Flashes,winkles
Flask,canteen
Flat solid,stencil
Flatfish,halibut
Flatter,adulate
,truckle
Flattered,toadied
Flatters,kowtows
,toadies
Flawlessly,cleanly
Flea,chigger
Fleetly,swiftly
Fleets,armadas
Fleshes out,fattens
Flexible,elastic
Flicking,riffing
Flies,tsetses
Flight,flypast
,gliding
,nonstop
Flight feathers,pinions
Flighty,flyaway
Flinched,cringed
Flinches,cringes
Flirted,dallied
Flirts,dallies
Float,pontoon
Floated,drifted
Floater,iceberg
Flocks,gaggles
Flogged,slashed
Flogging,lashing
,tanning
Flogs,slashes
Floors,storeys
Floozy,hustler
Flourishes,expands
Flourishing,booming
Flow,filling
Flower,blossom
Flower clusters,racemes
Flower people,hippies
Flue,chimney
Fluid,coolant
Flumes,gulches
Flunkies,lackeys
Flush,suffuse
Flushes,reddens
Flustered,rattled
Flute,piccolo
Flutter,flicker
Flux unit,maxwell
Flyblown,maggoty
Flying drainpipes,ramjets
Folder,booklet
Foliage,leafage
Followed out,adhered
Follows out,adheres
Foment,agitate
Fond,adoring
Food fish,snapper
Food product,fixings
,tapioca
Fool,muggins
Fools,patsies
,suckers
Foot pedal,treadle
Football player,lineman
,tackler
Football players,kickers
Footwear,slipper
Forbidding,banning
Forced to leave,deposed
Forces to leave,deposes
Forcing,pushing
Forego,precede
Forenoon,morning
Foreskin,prepuce
Forestall,prevent
Foretells,heralds
Foreword,preface
Forget,unlearn
Forgoing,waiving
Formation,rigging
Former,onetime
,quondam
Formulas,recipes
Forswear,retract
Fortified wine,marsala
Fortunately,luckily
Fortuneteller,palmist
Forward movement,headway
Forward passes,aerials
Foster,further
Fought,opposed
Foul,pollute
Four-flusher,bluffer
Fourth part,quarter
Fowl,poultry
Foxes,dodgers
Fracases,affrays
Fragrance,perfume
Frank and honest,upfront
Frankfurters,weenies
,wieners
Frankness,candour
Frauds,humbugs
Free,unstuck
Free of lice,delouse
Free weight,barbell
Freight car,flatbed
Frequenters,patrons
Freshness,novelty
Fretful,fidgety
Fretting,fussing
Fretwork,lattice
Friable,crumbly
Fridge,freezer
Friedcake,cruller
Friedcakes,sinkers
Frighten,terrify
Frightened,panicky
Frightening,scaring
Frilly,ruffled
Frolics,cavorts
,gambols
Front matter,prelims
Front room,parlour
Fronts,facades
Frontwards,forward
Frowned,scowled
Frowning,louring
Frozen dessert,parfait
,sherbet
Frozen desserts,sundaes
Frugal,sparing
Fruit drink,limeade
Frustrates,thwarts
Frustration,foiling
Fry,frizzle
Fryers,pullets
Frying pan,skillet
Fudge,penuche
Fulfill,satisfy
Full or promise,hopeful
Full-blown,matured
Function,mapping
Function word,pronoun
Fundamental,central
Fundamentals,bedrock
Funny,amusing
,comical
,curious
,risible
Fusillades,volleys
Fuss-budget,worrier
Fussy,crabbed
,grouchy
Fuzzy,blurred
Gag law,cloture
Gaits,canters
Gallantry,heroism
Gallants,dandies
Galley,trireme
Gallows trees,gibbets
Galosh,gumshoe
Galvanic,voltaic
Galvanise,startle
Gamblers,bookies
Gambling houses,casinos
Game,bowling
,pinball
Game birds,grouses
Game of chance,lottery
Gameness,limping
Gap,opening
Gaped,goggled
Gaping,gawking
Garage,carport
Garbageman,dustman
Garble,distort
Garden plants,bedders
Garden rocket,arugula
Garishly,gaudily
Gasbag,windbag
Gasping,panting
Gastric mill,gizzard
Gastropods,cowries
Gathered skirts,dirndls
Gave out,emitted
Gazing,staring
Gear up,prepare
Genders,neuters
Generation,coevals
Generators,dynamos
Genially,affably
,amiably
Genius,hotshot
Geniuses,whizzes
,wizards
Genuine,literal
Geological formation,aquifer
Germinates,sprouts
Get down,swallow
Get off,deplane
Get something,receive
Gets temporarily,borrows
Getup,turnout
Gewgaw,trinket
Ghastly,macabre
Ghost,specter
Ghosts,wraiths
Giddily,dizzily
Gifts,talents
Gigantic,mammoth
Giggles,titters
Girls,missies
,moppets
Give out,radiate
Give suck,lactate
Give up,abandon
,forfeit
Given,granted
Gives birth,farrows
Gladden,overjoy
Glance,glimpse
Glares,glowers
Gleam,glimmer
Gleaming,shining
Glean,harvest
Gleaning,reaping
Glibly,slickly
Glimmering,inkling
Glinted,glanced
Glints,glances
Globules,bubbles
Gloves,mittens
Gluing,pasting
Glut,engorge
,overeat
Glutting,gorging
Go against,violate
Go bad,misfire
Go down,cascade
Go off,abscond
Gob,mariner
Godlessness,atheism
Goes ashore,debarks
Goes away,departs
Going,leaving
Gold rush,godsend
Golf shot,hooking
,slicing
Golf stroke,putting
Good humor,jollity
Good-humored,amiable
Goodbye,cheerio
Goose,gosling
Gossip,gabfest
Got into,entered
Gouges,extorts
Gourmand,glutton
Gourmet,epicure
Gourmets,foodies
Government activity,misrule
Governor,viceroy
Governors,satraps
Grabs,catches
Gracefulness,agility
Graduate,alumnus
Grain,granule
Grain alcohol,ethanol
Grandness,primacy
Grant,forgive
,subsidy
Granted,forgave
Granted exemption,excused
Graphics,artwork
Grasps,intuits
Grassland,savanna
Gratingly,harshly
Grave,serious
Gravely,soberly
,staidly
Gravy holders,argyles
Grazed,browsed
Grazes,browses
Grazing land,pasture
Great ape,gorilla
Great circle,equator
Green bean,haricot
Green plover,lapwing
Greenery,verdure
Greeted,saluted
Greets,salutes
Greyhound,whippet
Grill,hibachi
Grilled,broiled
Grilles,wickets
Grim,ghastly
Grin,smiling
Grind,travail
Grinders,hoagies
Grinding,braying
Grinds,drudges
,gnashes
Groove,fluting
Grooves,rabbets
,rebates
Grooving,rifling
Groped,fumbled
Gropes,fumbles
Ground,drudged
,gnashed
Ground away,swotted
Ground tackles,anchors
Grounder,chopper
Grounders,rollers
Grove,orchard
Grows by addition,accrues
Grueling,arduous
Grumblers,whiners
Grumpily,crossly
Guaranteed,assured
,ensured
Guarantees,assures
,ensures
Guess,suppose
Guesses,reckons
Guessing,opining
Guest,invitee
Guff,hogwash
Guided,steered
Guitar,ukulele
Gulped,quaffed
Gum elastics,rubbers
Gun,firearm
Gunfight,gunplay
Gunfire,gunshot
Gunshot,gunfire
Gushed,spouted
Gushing,pouring
Gymnasiums,lyceums
Gymnast,tumbler
Hack drivers,cabbies
Haemophiliac,bleeder
Hail,acclaim
Hair care,combing
Hairpieces,toupees
Hairy,hirsute
Half boots,buskins
Halls,lobbies
Halogen,bromine
Hammers,mallets
Hammock,hillock
Hamper,shackle
Handbooks,manuals
Handcuff,manacle
Handful,fistful
Handguns,pistols
Handicapped person,amnesic
,aphasic
Handkerchiefs,hankies
Handled,treated
Hang,suspend
Hangs,dangles
Hankered,yearned
Happily,merrily
Haptic,tactile
,tactual
Harangue,ranting
Harangues,screeds
Harassed,harried
Harassment,baiting
Harbor,seaport
Hard clams,quahogs
Hard drug,cocaine
Hard drugs,heroins
Hardens,anneals
Hark,hearken
Harmed,injured
Harmonises,accords
Harpy,hellcat
Harvest mites,jiggers
Harvested,gleaned
Hassocks,pouffes
Hat,chapeau
Hated,scorned
Hates,detests
Hauled,dragged
Haunt,hangout
Haunted,stalked
Hawker,peddler
Hawkers,pedlars
Hayrick,haycock
Haystack,hayrick
Hazard,venture
Headdress,topknot
Headdresses,turbans
,wimples
Heaps,middens
Heard,retried
Hearing,earshot
Hearkening,harking
Hears,retries
Heat,calcine
Heaters,warmers
Heathen,infidel
Heating,boiling
Heaving,hefting
Heighten,enhance
Heisted,burgled
Heists,burgles
Held up,delayed
Helical,coiling
Helot,villein
Helping,serving
Hempen,fibrous
Hens,biddies
Heraldic bearing,chevron
Heron,bittern
Hesitated,wavered
Hesitating,pausing
Hibernating,dormant
Hick,bumpkin
,hayseed
Hide,conceal
Hiding place,hideout
High place,heights
High status,stardom
Highboy,tallboy
Highly enthusiastic,glowing
Highly excited,fevered
Hindered,impeded
Hinders,impedes
Hippy,hipster
Hired hand,hostler
Hired hands,ostlers
Hissing,hushing
Hissing and bubbling,fizzing
History,account
Hitched,hobbled
Hitches,hobbles
Hitchhiked,thumbed
Hits,reaches
Hitting,pipping
,plunker
Hoarsely,huskily
Hoary,grizzly
Hockey players,goalies
Hodgepodge,farrago
,melange
Hold dear,cherish
Holder,oarlock
,rowlock
Holding device,tieback
Holds back within,retains
Holds out,resists
Holdup,stickup
Hollow,pothole
Hollowing out,gouging
Holy Order,acolyte
Holy Sacrament,liturgy
Homburgs,fedoras
Home ground,habitat
Honestly,frankly
Honey,dearest
Honor,laurels
Hood,toughie
Hooded coats,capotes
Hoodwink,beguile
Hooks,gazumps
,maulers
Hooky,truancy
Horizon,purview
,skyline
Horns,antlers
,klaxons
Horse chestnut,buckeye
Horse opera,western
Horse-drawn vehicles,sulkies
Hot pepper,tabasco
Hotel,fleabag
House finches,linnets
Households,menages
Housing,lodging
Hovels,hutches
Howitzers,mortars
Howl,ululate
Hubby,husband
Huddled,cowered
Hue and cry,clamour
Huge,immense
Humanoid,android
Humans,mankind
Humble,mortify
Humbled,crushed
Humbling,abasing
Humiliation,chagrin
Humor,cartoon
Humped,gibbous
Hunched,stooped
Hung,dangled
Hunter,forager
Hunting,ducking
Hunting dog,terrier
Hurler,pitcher
Hurriedly,hastily
Hurries,hastens
Hurt,wounded
Husbands,hubbies
Hushed,subdued
Hushing,hissing
Husk,stubble
Hustlers,hookers
Hydrogen,tritium
Hymn,chorale
Hymns,anthems
Hypocrites,phoneys
Ice chests,coolers
Ice mass,glacier
Idiom,dialect
Idiosyncrasies,foibles
Idiots,cretins
Idlers,loafers
Idling,loafing
Idolise,worship
Idyllically rustic,bucolic
Ignited,kindled
Ignored,snubbed
Illumination unit,lambert
Illustration,example
Image,picture
Imaginary being,mermaid
Imaginary creature,monster
,unicorn
Imaginary place,elysium
Imagination,armoury
,chimera
,fantasy
,imagery
Imitate,emulate
Imitation,mimesis
Immersed,plunged
Immerses,plunges
Imparting heat,warming
Impedes,hinders
Impertinently,saucily
Impish,puckish
Implement,enforce
Import,meaning
Importunes,insists
Impose,inflict
Imposing,levying
,stately
Impresario,showman
Impress,ingrain
Impression,feeling
Impressiveness,majesty
Imprisoned,immured
Imprisons,immures
Improved,amended
Impulse,caprice
Inactivity,waiting
Inadequate,unequal
Inane,fatuous
,vacuous
Incapacitate,disable
Incendiary,firebug
Inclining,tending
Incorporated,unified
Incubator,brooder
Incumbencies,tenures
Indicate,bespeak
Indicated,pointed
Indicator,pointer
Indicators,cursors
Indigenous,endemic
Indignation,dudgeon
Indirect taxes,tariffs
Inducing,causing
Inductance units,henries
Indulgent,lenient
Indulges,wallows
Inert,neutral
Inexorable,adamant
Infant,papoose
Infantryman,marcher
Infectious disease,cholera
,leprosy
,typhoid
Inference,analogy
Infest,overrun
Infested,overran
Infidel,heathen
Infirm,sapless
Inflection,prosody
Informing,ratting
Ingenuous,artless
Ingest,consume
Ingrained,planted
Inhabitant,denizen
,dweller
Inhaled,sniffed
Inherited,genetic
Inhibit,conquer
Inhuman treatment,cruelty
Inkstand,inkwell
Inmate,convict
Innkeeper,hostess
Inns,hostels
Innumerable but many,umpteen
Inorganic compound,carbide
Inquires,wonders
Inquiry,inquest
Insanely,crazily
Inscribe,engrave
Inscription,epitaph
Insert,instill
Inserting,tucking
Inserts,dickeys
Inside,indoors
Inside information,details
Insignificant place,nowhere
Insistent,exigent
Inspire,animate
,enliven
Inspiring awe,sublime
Instants,jiffies
Institution,company
Instructor,teacher
Instructs,teaches
Insulating material,lagging
Insulator,bushing
Integer,divisor
,modulus
Integral,inbuilt
Intelligibly,clearly
Intensifies,deepens
Interaction,contact
Interfered,meddled
Interferes,meddles
Interlaced,fretted
Interminable,endless
Intermingled,blended
Internal organ,stomach
Intimately,closely
Intoned,chanted
Intoxicant,alcohol
Intoxicates,uplifts
Introduces,inserts
Inundated,flooded
Invalidate,nullify
Invective,vitriol
Invented,devised
Inventing,forging
Invents,devises
Invested,endowed
Investing,enduing
Invoke,conjure
Invoking,damning
Iota,smidgen
Iotas,tittles
Ironies,satires
Irony,sarcasm
Irritable,peevish
Irritably,testily
Irritated,annoyed
Issued,emerged
Issues,emerges
Itinerants,gypsies
Jack salmon,walleye
Jackboot,hessian
Jaded,wearied
Jaguar,panther
Jail,slammer
Jailer,turnkey
Jails,lockups
Jar,amphora
Jars,beakers
Jaunty,chipper
Jealous,envious
Jeered,scoffed
Jeering,mockery
Jell,congeal
Jelly doughnut,bismark
Jested,quipped
Jewel,diamond
Jewelries,bangles
Jewelry,earring
Jiffy,instant
Jitney,omnibus
Jock,athlete
Jogged,rambled
Jogs,rambles
Joined in matrimony,married
Joint,fetlock
Joking,jesting
,jocular
Jolt,jerking
Jolts,jounces
Journals,diaries
Journeyer,pilgrim
Judge,arbiter
Jumped,boggled
Jumps,boggles
Juror,juryman
Just,exactly
Justify,explain
,warrant
Justly,rightly
Juvenile person,preteen
Kale,collard
Keep apart,isolate
Keep up,sustain
Kerb,curbing
Kettledrum,timpani
,tympani
Keyboard instrument,celesta
Kick,punting
Kick upstairs,elevate
,ennoble
Kidnaps,abducts
Killer whale,grampus
Killers,chokers
,slayers
Kindled,ignited
Kingpins,bigwigs
Kinked up,frizzed
Kinks up,frizzes
Kissed,snogged
Kit,layette
Kitchen utensils,graters
Kneecap,patella
Knife,bayonet
,machete
Knight,templar
Knocking,bumping
Knockout,mantrap
Knoll,anthill
,hammock
,hummock
Labelling,marking
Lace,entwine
Lace making,tatting
Lacing,twining
Lackadaisical,languid
Lacking,wanting
Lacking sight,eyeless
Lads,sonnies
Laggard,dawdler
,trailer
Lagged,dawdled
Lags,dawdles
Laid,spawned
Laid away,stashed
Laid bare,denuded
Lamenting,wailful
Laminate,plywood
Land area,acreage
Lappets,wattles
Larceny,robbery
Lasting,durable
Late,tardily
Latticework,trellis
Laugh,snicker
Launcher,bazooka
Lavatories,privies
,toilets
Law officer,marshal
,sheriff
Law officers,wardens
Lawlessness,anarchy
Laying,placing
Laying waste,ruining
Layman,secular
Lays away,stashes
Lays bare,denudes
Leading,stellar
Leads,extends
Leaf,foliage
Leakage,outflow
Leaning,tilting
Learned,erudite
Learner,scholar
Lease,letting
Lease givers,lessors
Leaseholders,lessees
Leases,sublets
Leasing,renting
Least possible,minimal
Leave-taking,parting
Leaves office,retires
Leaving out,eliding
Left office,retired
Leftover,remnant
Legacy,bequest
Legal experts,jurists
Legal guardian,trustee
Legislative act,statute
Legislatures,senates
Legitimate,logical
Leguminous plants,peanuts
,vetches
Lenders,loaners
Lending,loaning
Lesser apes,gibbons
Let go,release
Lets go,unhands
Letter,missive
Lettuce,romaine
Levels,degrees
Libertine,rounder
Licked,drubbed
Lieges,vassals
Lies,sprawls
Life science,biology
Lightness,elation
Lightning bug,firefly
Like kings,royally
Likened,equated
Likens,equates
Limb,flipper
,forearm
Line,heading
,railway
Line drawing,limning
Linens,doilies
Lines,headers
Lingered,tarried
Lingerie,nightie
Lingers,loiters
,tarries
Linguistic process,reading
Linking verbs,copulas
Liquor,spirits
Listener,auditor
Listeners,hearers
Lit,lighted
Literary study,poetics
Literary work,fiction
Lithe,lissome
Little fingers,pinkies
Littler,smaller
Live,inhabit
Live together,cohabit
Live wire,sharpie
Lively and spirited,dashing
Lives,encamps
Llamas,alpacas
Loan sharks,usurers
Loaners,lenders
Loaning,lending
Locate,situate
Locking,meshing
Lockjaw,tetanus
Locomotives,dinkies
Lodger,boarder
Lodges,wigwams
Lodging,housing
Lofts,haymows
Lofty,exalted
Loggers,fellers
Loitered,prowled
Loiters,lingers
Long and lean,spindly
Long pillow,bolster
Long-horned beetles,sawyers
Longhand,cursive
Look into,explore
Look over carefully,inspect
Looked attentively,watched
Looked out,bewared
Lookouts,pickets
Looks,appears
Looks attentively,watches
Looks out,bewares
Loony,nutcase
Loop,grommet
Loop knot,bowline
Loose,unleash
Loosely,slackly
Loosen,unscrew
Looters,raiders
Loots,booties
Losing strength,wilting
Loss,default
Lost temporarily,mislaid
Lotion,eyewash
Lots,passels
Lotteries,raffles
Lottery,tombola
Loudspeaker,tweeter
Loudspeakers,woofers
Loutish,boorish
Love affair,romance
Love-potion,philter
,philtre
Lovebirds,budgies
Lover,amorist
Lubricated,greased
Lucidity,clarity
Luck,fortune
Luggage,satchel
Lumps,lubbers
,nuggets
Lunacy,madness
Lurch,stagger
Lurked,skulked
Lush,profuse
,riotous
Lying,fibbing
Lying under oath,perjury
Lymph vessel,lacteal
Lymphatic tissues,spleens
,tonsils
Mad,frantic
Made  larger,widened
Made less intense,blunted
Made noise,jangled
,jingled
,sizzled
Made uniform,kneaded
Made water,piddled
,puddled
Maestros,masters
Magnanimity,largess
Magnates,tycoons
Magnify,amplify
,enlarge
Mailman,postman
Main,primary
Main road,highway
Make a face,grimace
Make happy,wassail
Make merry,roister
Make noise,clatter
Make water,urinate
Make-do,stopgap
Makes less taut,relaxes
Makes noise,jangles
,jingles
,sizzles
Makes over,reworks
Makes steady,becalms
Makes unhappy,saddens
Makes water,piddles
,puddles
Makeup,mascara
Making known,warning
Malady,illness
Male aristocrats,knights
Male horse,gelding
Male parents,fathers
Male sibling,brother
Malicious gossip,scandal
Maltreating,abusing
Man-about-town,playboy
Manager,handler
Managers,coaches
Mandarin,satsuma
Mandible,jawbone
Manipulate,massage
Mannequin,manikin
Manner,fashion
Many and different,diverse
Marble,shooter
March out,debouch
Marijuana cigarettes,reefers
Marionettes,puppets
Marjoram,oregano
Mark,demerit
Marked by distress,fraught
Market,grocery
Marketing,selling
Marking,shading
Maroons,strands
Marriage,wedlock
Mars,impairs
Marsh marigold,cowslip
Marsh plant,cattail
Marshy,squashy
Marsupial,opossum
Marsupials,possums
,wombats
Martial art,jujitsu
Mass murder,carnage
Master,maestro
Mastication,chewing
Masts,mizzens
Matching,twinned
Mating,pairing
Matrimonial,marital
Maturation,growing
Matured,ripened
Maybe,perhaps
Meals,repasts
Mean,signify
Meandering,winding
Meanly,nastily
Means,denotes
,entails
,intends
Meant,denoted
Meantime,interim
Measure up,qualify
Mechanics,statics
Medical care,therapy
Medical dressing,bandage
Medical exam,checkup
Medical examiner,coroner
Medical instrument,syringe
Medical procedure,surgery
Meditate,reflect
Meet,convene
Meld,canasta
Melodious,tuneful
Melody pipe,chanter
Melting,thawing
Memory loss,amnesia
Memory traces,engrams
Mental homes,asylums
Mental imagery,imaging
Mentality,mindset
,outlook
Mentally sluggish,lumpish
Mentions,adverts
Merchandise,product
Mercurial,erratic
Merges,unifies
Merging,uniting
Merit,deserve
Merry,festive
Merrymaker,reveler
Merrymaking,revelry
Meshing,locking
Messenger,courier
Messes around,tinkers
Metal glove,gantlet
Metes,borders
Metrical unit,anapest
,pyrrhic
,trochee
Metros,subways
Midday,noonday
Middles,centers
Midpoints,centres
Midway,halfway
Mien,bearing
Migration routes,flyways
Militant,hawkish
,warlike
Military action,defense
,warfare
Military forces,enemies
Military leader,warlord
Military music,pibroch
Military quarters,barrack
Military science,tactics
Military service,marines
Military vehicle,warship
Milk sugar,lactose
Milkshakes,malteds
Milky,whitish
Mill,factory
Milliners,hatters
Milling machinery,grinder
Mimes,mummers
Minds,psyches
Mineral vein,bonanza
Mingle,concoct
Mingy,miserly
Ministers,curates
,parsons
,pastors
,rectors
Minor tranquilizer,miltown
Minute life form,microbe
Misadventures,mishaps
Misanthropic,cynical
Misapplied,misused
Misapplies,misuses
Misbehavior,misdeed
Miscall,misname
Mischief,devilry
,roguery
Misdirect,corrupt
Misgiving,scruple
Misguide,mislead
Misname,miscall
Misprint,erratum
Misrepresented,twisted
Miss,neglect
Mixed drinks,rickeys
,toddies
Mixed with water,thinned
Mixer,blender
Mixing,melding
Mixing up,addling
Mobile,nomadic
Mock orange,syringa
Mockery,jeering
Module,faculty
Moisturize,hydrate
Mold,sandbox
Molds,mildews
Molecular biology,biotech
Mollusk,bivalve
Monkey nuts,goobers
Monkey-bread trees,baobabs
Monolithic,massive
Monotone,droning
Montage,collage
Mooches,cadgers
Mood,climate
Moonstruck,lunatic
Mopped,swabbed
Morally blemished,defiled
Morally obligatory,bounden
Mortal sin,avarice
Mortuaries,morgues
Moseying,ambling
Motivates,prompts
Motive,impulse
Motley fools,jesters
Motor vehicles,hearses
Motors,engines
Mottled,dappled
Mounted,climbed
Movable,chattel
Move heavily,trundle
Moved,stirred
Moved rhythmically,thumped
Moved stealthily,slipped
Moved unsteadily,wobbled
Movement,scherzo
Moves restlessly,fidgets
Moves unsteadily,wobbles
Movie theater,fleapit
Moving involuntarily,shaking
Muddle,clutter
Muffin,popover
Multicolored,piebald
Multiplier onion,shallot
Mumbles,mutters
Murder,slaying
Muscles,tensors
Musical organization,quartet
Musical performance,playing
Musical times,rhythms
Musician,adapter
Musicians,cantors
Musk hog,peccary
Muslin,organdy
Mustangs,broncos
Mutilates,mangles
Muttered,gnarled
,mumbled
Mutters,mumbles
Muzzle loaders,muskets
Mysteries,enigmas
Mysterious,cryptic
Mythical creatures,dragons
Mythical monster,griffin
Mythical monsters,gorgons
Nails,arrests
Nameless,unknown
Napes,scruffs
Nappies,diapers
Narcotic,demerol
Narcotics,opiates
Narcotised,drugged
Narratives,stories
Narrators,tellers
Nasal,pinched
Nation,country
National,federal
National flags,ensigns
Nationalist,patriot
Native,russian
Natural depression,lowland
Natural enclosures,caverns
Natural glass,tektite
Natural language,amerind
,khoisan
Natural languages,creoles
Natural objects,cocoons
,tangles
Natural philosophy,physics
Natural resin,camphor
Natural virtue,justice
Nauseated,sickish
Nearest,closest
Necessity,urgency
Necromancy,sorcery
Needing moisture,thirsty
Neglected,ignored
Negligee,wrapper
Negotiator,holdout
Neologism,coinage
Nerve cells,neurons
Nerve tract,pathway
Nerves,jitters
Nervous,unquiet
Nest egg,savings
Nestled,cuddled
Nestles,cuddles
Net incomes,markups
Netting,veiling
Neutering,spaying
Neutron stars,pulsars
Nevertheless,however
New mountaineer,hillary
Newborn baby,neonate
Newcomers,newbies
Newly,freshly
News,tidings
News story,sidebar
Newspaper,gazette
Newts,tritons
Nickelodeon,jukebox
Nickname,moniker
Nightclub,cabaret
Nightsticks,billies
Nimbly,agilely
Nincompoops,ninnies
Ninepin,skittle
Nips,pinches
Noblewoman,peeress
Nomad,bedouin
,bushman
,saracen
Nonconformist,beatnik
Nonexempt,taxable
Nonfiction,article
Nonperformance,dodging
Nonplussed,puzzled
Nonstandard usage,alright
Norm,average
North land,america
North wind,mistral
Nosebag,feedbag
Nostrum,panacea
Not active,extinct
Not acute,chronic
Not afloat,aground
Not amicable,hostile
Not angular,rounded
Not artificial,natural
Not autumnal,summery
Not bare,covered
Not blind,sighted
Not close,distant
Not counterfeit,genuine
Not deep,shallow
Not domestic,foreign
Not dorsal,ventral
Not dying,nascent
Not familiar,strange
Not future,present
Not genuine,feigned
Not graceful,awkward
Not hateful,lovable
Not heavenly,earthly
Not inland,coastal
Not lesser,greater
Not loose,compact
Not lovable,hateful
Not maximal,minimum
Not mild,intense
Not minimal,maximum
Not native,adopted
Not neatly combed,unkempt
Not noble,lowborn
Not parallel,oblique
Not prolix,concise
Not public,private
Not raised,lowered
Not rounded,angular
Not seasoned,uncured
Not simple,complex
Not solid,gaseous
Not specific,general
Not spoken,written
Not spontaneous,induced
Not straight,crooked
Not sudden,gradual
Not taciturn,voluble
Not tense,relaxed
Not theoretical,applied
Not united,divided
Not wasteful,thrifty
Not wise,foolish
Note,jotting
Notes,remarks
Noteworthy,notable
Nucleon,neutron
Nudged,prodded
Nuptials,wedding
Nursed,suckled
Nurses,nannies
Nut tree,hickory
Nut trees,cashews
Obliges,compels
Oblique cases,datives
Obliterated,effaced
Obliterates,effaces
Obscure,becloud
Obsequious,fawning
Observation station,sampler
Observer,spotter
Observers,finders
Obsessed,haunted
Obsolete,disused
Obstreperous,stroppy
Obstruct,occlude
Obstructed,stymied
Obstructs,stymies
Obviously,plainly
Occupied,crowded
,invaded
,resided
Occupies,invades
,resides
Occurs,happens
Ocean bottoms,seabeds
Ocean trips,voyages
Off guard,napping
Offense,umbrage
Officers,pursers
Offices,bureaus
Official,referee
Official emissaries,legates
Offspring,progeny
Oil well,wildcat
Oil wells,gushers
Oilskin,slicker
Oily,buttery
,fulsome
Ointment,unction
,unguent
Old World monkey,macaque
Older,elderly
Omen,auspice
,portent
,prodigy
On it,thereon
On the job,working
On-off switches,toggles
Onuses,burdens
Oozing,seepage
Oozing out,exuding
Oozy,seeping
Open and genuine,sincere
Open up,pioneer
Opens,unlocks
Operated,dialled
,piloted
Operating,driving
Operating system,windows
Operators,drivers
Opponent,luddite
Opposite word,antonym
Oppresses,crushes
Optical illusions,mirages
Optometrist,oculist
Opts,prefers
Oracle,prophet
Oratorio,cantata
Ordained,enacted
Organic phenomenon,peeling
Organized religion,judaism
Oriental persons,mongols
Origin,descent
Origins,sources
Ostentation,fanfare
,splurge
Ostentatiously,showily
Out of use,blocked
Out of work,jobless
Outdoor game,croquet
Outdoor sport,fishing
Outdoors,outside
Outlast,outlive
Outlive,outlast
Outmoded,antique
Output signal,readout
Outrages,appalls
Outsmarts,outwits
Outstanding,salient
Outstation,outpost
Outstrips,outdoes
,outgoes
Oval,ellipse
Oven,broiler
Overacting,hamming
Overblown,pompous
Overcomes,defeats
Overflows,geysers
Overfull,glutted
Overhand,overarm
Overhang,fantail
Overnight bags,valises
Overpass,flyover
Overplay,overact
Override,reverse
Overruns,infests
Overthrow,subvert
Overture,prelude
Owls,hooters
Oxidation,rusting
Packages,bundles
,parcels
Packing,wadding
Page,foldout
Pagers,beepers
Pails,buckets
Pain,hurting
Paint,stipple
Painting,impasto
Pair,couplet
,twosome
Palaces,castles
Pampered,coddled
Pampers,coddles
,cossets
Pancake,blintze
Panther cats,ocelots
Panthers,jaguars
Panting,gasping
Papayas,pawpaws
Paprika,pimento
Parachute,skydive
Parallelogram,rhombus
Parallels,analogs
Paralysis,paresis
Paraphrases,rewords
Pariah,outcast
Paring,shaving
Park,commons
Parka,cagoule
Parkas,anoraks
Parliament,knesset
Parody,charade
Parry,deflect
Parsonage,rectory
Partakers,sharers
Particular,special
Parties,fiestas
Partisans,zealots
Partition,divider
Partners,spouses
Parvenu,upstart
Pass through,undergo
Passage,cadenza
,conduit
,excerpt
Passageway,areaway
,gangway
Passageways,arcades
Passed,elapsed
Passed along,relayed
Passed out,swooned
Passed over,skipped
Passenger car,pullman
Passes,elapses
Passing,lateral
Pasta,lasagna
,lasagne
Pastiches,medleys
Pastoral,eclogue
Pasts,bygones
Pasturage,herbage
Pastures,forages
Patch,speckle
Patches,dapples
Patella,kneecap
Path,walkway
Pathetic,pitiful
Patio,terrace
Patronage,backing
Patronize,sponsor
Pattern,fractal
,gestalt
Paupers,beggars
Pause,caesura
Paved,cobbled
Paved surface,macadam
,skidpan
,taxiway
Paves,cobbles
Pavilion,marquee
Paving,asphalt
Pawpaws,papayas
Paying,gainful
Payload,warhead
Peace pipe,calumet
Peafowl,peacock
Peafowls,peahens
Peak,hilltop
Peaks,heydays
,summits
,tiptops
Peddlers,hawkers
Peddling,vending
Pedestals,trivets
Pedestrians,walkers
Peeling,flaying
Peepers,voyeurs
Pelagic birds,petrels
Pelts,peppers
Pen,compose
,paddock
Pendulous,nodding
Penetrates,fathoms
Penetration,insight
Penis,phallus
Penitence,penance
Peons,navvies
Perched,roosted
Perforated,pierced
Performance,concert
,pianism
Performing arts,dancing
Perfumed,scented
Perimeters,margins
Peripheries,fringes
Periwigs,perukes
Perky,buoyant
Permanent,lasting
Pernicious,baneful
Perpetrates,commits
Perpetrator,culprit
Perpetual,eternal
Perplexity,dilemma
Persisting,dogging
Personal business,affairs
Personal property,effects
Personal relation,bonding
Perspicacious,sapient
Perturb,unhinge
Peruke,periwig
Petered out,fizzled
Peters out,fizzles
Petition,request
Pets,dandles
Petted,dandled
Pettifogger,shyster
Pettifogs,bickers
Pewees,peewits
Pheasant,peafowl
Philippics,tirades
Philistine,lowbrow
Photographic film,footage
Phraseology,wording
Physically mild,clement
Physicians,doctors
Piano keyboard,clavier
Pickax,mattock
Picket,lookout
Picking,culling
Pickle,gherkin
Picky,finical
Picnics,cinches
Picture,diorama
Piece,snippet
Piece of cloth,placket
Pierced,impaled
Pierces,impales
Pigeon hawks,merlins
Piggish,porcine
,swinish
Pike,halberd
Pilchard,sardine
Pilfered,filched
Pilfers,filches
Pillar,obelisk
Pimento,paprika
Pinafores,pinnies
Pinched,tweeted
Pinheads,boobies
Pipe fitter,plumber
Pirate,corsair
Pistils,carpels
Pistol,handgun
Pit viper,rattler
Pitchers,hurlers
Pitching,tossing
Pivot,fulcrum
Pivots,swivels
Placard,posting
Placards,posters
Placed,located
Placeholders,proxies
Placid,equable
Plagiarists,pirates
Plagued,chivied
,hassled
Plagues,blights
,chivies
,harries
,hassles
Plaids,tartans
Plains,steppes
,tundras
Plan,program
Plane figure,polygon
Plane figures,sectors
Planetary house,mansion
Planned,aspired
Plans,aspires
,designs
Plant,brewery
,smelter
Plant organs,stolons
Plant product,sucrose
,tobacco
Plaster,spackle
Plastered,slicked
Plastering,daubing
Play,fireman
Play-actor,trouper
Playing,busking
,golfing
Plazas,piazzas
Pleader,counsel
Pleasantness,amenity
Plodded,slogged
,trudged
Plods,trudges
Plots,gardens
Plotter,schemer
Ploughing,plowing
Ploughman,plowman
Ploys,gambits
Plug,stopper
,stopple
Plug hats,derbies
Plugs,spigots
,tampons
Plumage,feather
Plumbing fixtures,showers
,urinals
Plums,damsons
Plundering,looting
Plunge,immerse
Plunked,clopped
Pocket billiards,snooker
Poetic rhythm,cadence
Poetics,metrics
Pointlessness,vacuity
Poisoning,gassing
Poisonous plant,aconite
Pole jumper,vaulter
Polestar,polaris
Police car,cruiser
Police chief,captain
Polish,burnish
,furbish
Polished,refined
Polishes,glosses
,refines
Polite,genteel
Poll,canvass
Polliwog,tadpole
Ponder,bethink
Poor,hapless
,piteous
Poor persons,paupers
Pope,pontiff
Popular music,macumba
,skiffle
Porch,veranda
Porridge,oatmeal
Portable computers,laptops
Portal tombs,dolmens
Porter,doorman
Porters,redcaps
,skycaps
Portion of something,tranche
Posing,sitting
Position,posture
Postdates,follows
Poster color,tempera
Posting,placard
Postman,mailman
Postponed,shelved
Postpones,shelves
Postulate,contend
Postulated,posited
Pot,commode
Potbellied,paunchy
Potentates,shoguns
Pots,kettles
Pouch,mailbag
,scrotum
,sporran
Pouches,pockets
Pounced,swooped
Pours,decants
Power shovel,backhoe
Power shovels,diggers
,dredges
Power train,gearing
Practicality,realism
Practice,pattern
Practiced,skilful
Prance,swagger
Prayer book,psalter
Prayer books,missals
Prayers,appeals
,orisons
Precarious,parlous
Precede,predate
Precious metal,bullion
Precipitating,raining
Predator,piranha
Predatory,raiding
Prelate,primate
Premature baby,preemie
Preoccupied,bemused
Preparation,cleaner
Presciently,cannily
Prescribe,dictate
Present,commend
Presenting,demoing
Presents,bestows
Preserves,embalms
,upholds
Press release,handout
Pressed together,serried
Pressing out,reaming
Pressure,suction
Pressure units,pascals
Pretended,assumed
Prevail,persist
Prevails,obtains
Prevarication,whopper
Prickly,waspish
Primarily,chiefly
Primate,hominid
,prelate
Primates,monkeys
Prime minister,premier
Primitive,archaic
Primitive person,caveman
Primness,prudery
Principles,pillars
Print,publish
Printing,edition
Prised,jimmied
Prisoner,captive
,hostage
Prissy,prudish
Privacy,secrecy
Prize,jackpot
Problem,puzzler
Problem solving,enquiry
Proceeds,takings
Processing,blowing
Processions,convoys
,parades
Prodding,nudging
Production,staging
Professionals,critics
,yuppies
Profit,pyramid
Progression,advance
Prohibited,forbade
Prohibits,forbids
Projectile,missile
Prolific,fertile
Promise,pinning
Promises,pledges
Promotes,fosters
Prompted,incited
Prompts,incites
Propelling,kicking
Proper fraction,decimal
Prophets,oracles
Proportion,percent
Proposition,theorem
Propping up,shoring
Propriety,decency
,decorum
Protect from impact,cushion
Protective folds,eyelids
Prototype,epitome
Protozoan,ciliate
Protract,prolong
Provide,furnish
Provider,caterer
Provides,renders
Provokes,elicits
,kindles
Prowler,stalker
Prudent,guarded
Pruner,trimmer
Prurient,lustful
Prying,prising
Pseudoscience,alchemy
Psychological state,anxiety
Public assistance,welfare
Public toilet,latrine
Published,printed
Publishing,issuing
Pull out,extract
Pulls along,schleps
Pulverised,powdery
Pumas,cougars
Punctuation mark,virgule
Puncture,pinhole
,scarify
Pundits,savants
Punishment,penalty
Punk,hoodlum
Pupil,student
Purchase,buyback
Pure mathematics,algebra
Purify,distill
Purine,adenine
,guanine
Purled,soughed
Purplish red,magenta
Purse,handbag
Pursued,engaged
Pursuers,chasers
Pursues,engages
Purview,horizon
Push out,obtrude
Pusillanimous,unmanly
Put  into focus,sharpen
Put to death,execute
Putting up,canning
Pygmy chimpanzees,bonobos
Pyrimidine,thymine
Quadrille,lancers
Quakes,quivers
Quarrel,wrangle
Quarters,ghettos
Quash,repress
Quashes,subdues
Quell,squelch
Querulous,fretful
Question,inquiry
Quests after,pursues
Quick bread,biscuit
,oatcake
Quick breads,muffins
Quickest,fastest
Quickly,rapidly
Quirky,offbeat
Quitter,dropout
Quitting,ceasing
Race,hotfoot
Racks,tripods
Radical,bolshie
,leveler
Radioactive dust,fallout
Rags,tatters
Raiders,looters
Raids,marauds
Rail,inveigh
Railleries,banters
Railwayman,yardman
Raiment,regalia
Rain,drizzle
Rainy,showery
Raising,lifting
Rallies,musters
Rambling,jogging
Rampart,bulwark
Ran down,scanned
Ran out,drained
Randomness,entropy
Rang,knelled
Range,compass
,palette
Ranges,pallets
Ransack,despoil
,pillage
Ransacked,forayed
Rapidly,quickly
Rascals,varlets
Rate higher,upgrade
Rational motives,reasons
Ravines,canyons
Raw meats,gobbets
Ray,sunbeam
React,respond
Reactionary,bourbon
Reading desk,lectern
Readying,priming
Realising,earning
Realm,kingdom
Reap hooks,sickles
Reasoner,casuist
Rebuff,repulse
Rebuffs,slights
Rebutted,refuted
Receding,fadeout
Receipt,waybill
Receipts,revenue
Reception,receipt
Reception rooms,parlors
Recharges,reloads
Recipe,formula
Reciprocal ohm,siemens
Recite,declaim
Reclaimed,rescued
Reclamation,renewal
Recluses,hermits
Recognizable,decided
Recognize,realize
Reconnoitered,scouted
Reconstruct,rebuild
Reconstructed,rebuilt
Record,payslip
Recovers,regains
Recreational,amateur
Recruits,enrolls
Rectangles,squares
Red,carmine
,crimson
,scarlet
Red devil,seconal
Red sorrel,rozelle
Red wine,chianti
Redaction,editing
Reddened,blushed
Reddens,blushes
,flushes
Redoes,remakes
Reduce to ashes,cremate
Reducing,cutting
Reefers,spliffs
Reeked,smacked
Reexamines,reviews
Refer,concern
,mention
Reference points,targets
Refers,submits
Reflecting,mulling
Reflectors,mirrors
Reflects,ponders
Reform school,borstal
Refrain,forbear
Refrained,forbore
Refrigerators,fridges
Refusal,regrets
Refuse,disobey
Refuse to sponsor,boycott
Refuses,rejects
Refusing to comply,balking
Regain,recover
Regard,involve
Regenerated,renewed
Regular payment,annuity
,pension
,stipend
Regulates,governs
Regulator,petcock
Regulators,faucets
Reindeer,caribou
Reissue,reprint
Reiterates,repeats
Rejected,spurned
Rejoiced,exulted
Rejoins,retorts
Related in nature,cognate
Relaxing,restful
Release,freeing
,secrete
,unclasp
,unloose
Released,paroled
Releases,paroles
,uncorks
Releasing,bailing
Relegated,demoted
Relegates,demotes
Relied,trusted
Relief,succour
Religious festivals,octaves
Religious movement,taliban
Religious outcast,heretic
Religious residence,convent
Religious school,madrasa
Remainder,residue
Remaining,staying
Remaking,redoing
Remark,comment
Remarks,sallies
,zingers
Remembers,recalls
Reminder,memento
Remolds,recasts
Removing,doffing
Remunerates,recoups
Renters,tenants
Renting,leasing
Reorganisation,shakeup
Reorganise,regroup
Repair,darning
,quickie
Repair sheds,hangars
Repeal,rescind
Repealed,revoked
Repeals,revokes
Repeat,iterate
,restate
Repeats,retells
Replace,convert
Replay,rematch
Replenishes,refills
Replete,satiate
Repletion,satiety
Replies,answers
Reporter,newsman
Repossess,reclaim
Representation,pageant
Repressed,quashed
Represses,quashes
Reprieve,respite
Reprint,reissue
Reproach,upbraid
Reproduced,xeroxed
Reproducers,stereos
Reproduces,replays
,xeroxes
Request,billing
Required,needful
Requiring,costing
Rescinds,repeals
Rescuer,messiah
Resembling swine,hoggish
,piggish
Reserve,modesty
Reserves,militia
Reservoir,cistern
Residential area,exurbia
Resigned,vacated
Resigns,vacates
Resistance,rubbing
Resolves,settles
Respect,stature
Respective,various
Respects,esteems
Responded,reacted
Rest day,sabbath
Restrict,curtail
,tighten
Result,outcome
Resulting,ensuing
Resume,restart
Resurgence,revival
Resurrect,upraise
Resuscitated,revived
Resuscitates,revives
Retail stores,outlets
Retaliated,avenged
Retaliates,avenges
Retaliation,revenge
Retardation,slowing
Retched,vomited
Retention,holding
Retooled,revised
Retools,revises
Retort,alembic
Retorts,rejoins
Retracted,abjured
Retracts,abjures
,recants
Retreats,ashrams
Return,redound
Return to life,restore
Reuse,recycle
Reveal,confide
,divulge
,uncover
Reveals,exposes
,unwraps
Revel,whoopee
Reversion,escheat
Revert,regress
Reverting,lapsing
,relapse
Revises,retools
Revokes,reneges
Revolved,rotated
Revolves,rotates
Revue,follies
Rheostats,dimmers
Rhetoricians,orators
Ricochet,rebound
Ricocheted,bounced
Ricochets,bounces
Rides horseback,gallops
Ridge,hogback
Ridicules,debunks
Rifle,carbine
Rill,rivulet
Rills,runnels
Ring,resound
Ringed,annular
Ringlets,scrolls
Rinsing,washing
Ripple,wavelet
Rippled,burbled
,crinkly
Ripples,burbles
,cockles
,ruffles
Rising,heaving
Risked,gambled
Risks,gambles
River in China,yangtze
Roadblock,barrier
Roaring,howling
Robbers,muggers
Robes,kimonos
Rocking,swaying
Rogues,rascals
Roister,carouse
Rollicking,coltish
Romance language,italian
,spanish
Romp,blowout
Roof,shingle
Roofing material,slating
Room access,doorway
Roosted,perched
Roosts,perches
Rosy,flushed
Rot,moulder
Rotary engine,turbine
Rotate,revolve
Rotating shaft,mandrel
Rots,molders
Rotted,decayed
Roundabout ways,detours
Rouses,bestirs
Rowdies,bullies
Rowdy,raucous
Rower,oarsman
Royal house,hanover
Rubbed down,abraded
Rubs down,abrades
Ruffled,frilled
Rugs,carpets
Ruin,destroy
Ruling,regnant
Rumbled,growled
Rumor,hearsay
Rumpled,tousled
Running,lamming
,rushing
Running hands,italics
Runs,sprints
Rushed,charged
Rushes,charges
Saccharine,cloying
Sacked,ravaged
Sacking,bagging
Sacrament,baptism
Sacred text,gospels
Saddle horse,palfrey
,prancer
Sage,mahatma
Sagged,drooped
Said mean things,backbit
Sailing ship,galleon
Sailing vessels,ketches
Sailor,crewman
Sailplanes,gliders
Saintly,angelic
Sale,auction
Saliva,spittle
Salivates,slavers
Salmon,chinook
,sockeye
Saloon,barroom
Salt pork,fatback
Saltwater fish,herring
Salubrious,healthy
Sanctifies,hallows
Sanction,approve
Sand traps,bunkers
Sandstorm,sirocco
Sarcasms,ironies
Sashaying,sidling
Sate,replete
Satellite,sputnik
Satirise,lampoon
Satisfy,gratify
Sausages,salamis
Savants,pundits
Save,salvage
Saves from sins,redeems
Sawhorse,sawbuck
Sawing logs,snoring
Saying,telling
Scaling,grading
Scamper,scuttle
,skitter
Scaremonger,stirrer
Scarlet tanager,redbird
Scene,outtake
,tableau
Sceptic,doubter
Schedules,agendas
Scold,grumble
Scolding,wigging
Scores,scribes
Scoundrel,villain
Scrabbles,doodles
Scramble,clamber
Scrapping,junking
Scraps,garbage
Scratching,fraying
Screams,squawks
Screeched,creaked
Screechy,squeaky
Screen,blinder
,shutter
Screening,preview
,showing
,viewing
Screens,coverts
Scrimped,stinted
Scroll,ringlet
Sculptors,carvers
Sculpture,carving
Sculptures,statues
Scurry,scamper
Sea anchors,drogues
Sea bass,grouper
Sea breams,porgies
Sea duck,scooter
Sea poker,poacher
Sea squabs,puffers
Seabirds,puffins
Seaboard,seaside
Seafaring,sailing
Seals,gaskets
,signets
Seaport,harbour
Seaports,harbors
Search,manhunt
,rummage
,seeking
Searchers,seekers
Searching,probing
Seasons,summers
,winters
Seat,hassock
Seating,parquet
Seats,benches
Seclusion,privacy
Secondary school,academy
Secret police,gestapo
Section,strings
Sedatives,downers
Sedge,papyrus
Seed plants,balsams
Seek,attempt
Sees,beholds
Segmented worm,annelid
Seized,wrested
Selectors,pickers
Selects,chooses
Self-destruction,suicide
Self-regard,dignity
Sellers,vendors
Semiconductor,silicon
Send,airmail
Sender,spammer
Sending,casting
Sends back,remands
Senile,doddery
Senior citizen,oldster
Sensing,tasting
Sensory hair,whisker
Sententiously,pithily
Sentiment,opinion
Sentimental,kitschy
,maudlin
,mawkish
Sentimentalism,treacle
Separates,divides
Separates out,filters
Separation,breakup
Sequestrate,seclude
Sequin,spangle
Sequoia,redwood
Serenade,belling
Servers,waiters
Service,utility
Service charge,corkage
Serviettes,napkins
Serving,helping
Serving dishes,tureens
Sesames,bennies
Settle,prorate
,resolve
Settlement,village
Settles,decides
Severe,austere
Severely,sternly
Severely critical,searing
Shabby and untidy,scruffy
Shade,parasol
Shadowing,tailing
Shake,concuss
Shaky,rickety
Shamble,shuffle
Shamed,hangdog
Shaped,wrought
Shark,dogfish
Shave,tonsure
Shawls,serapes
Shears,clipper
Sheath,holster
Shed,moulted
Shedding,molting
Sheds,sloughs
Sheepdogs,collies
Sheer,unmixed
Shelters,dugouts
,sconces
Shenanigan,chicane
Shield,buckler
Shine,glisten
,glitter
Ship routes,seaways
Shirker,slacker
Shirt,dashiki
Shiver,shudder
Shoemaker,cobbler
Shone,gleamed
,glinted
Shoots,birdies
Shore bird,courser
Shored up,propped
Shortage,deficit
Shortage of rainfall,drought
Shortages,dearths
Shot,birdied
,bogeyed
Shots,pellets
Shoulder blade,scapula
Shouted,whooped
Shouting,yelling
Showing favoritism,partial
Shows off,flaunts
Showy,splashy
Shrewish,nagging
Shrinking,flexing
Shrinks,withers
Shrive,absolve
Shrunken,wizened
Shudders,shivers
Shuffle,shamble
Shuns,eschews
Shutting,closing
Shyly,timidly
Sick person,invalid
,patient
Sick persons,psychos
Sickening,noisome
Sidelong,askance
Sidles,sashays
Sieves,sifters
Signaling device,foghorn
Signs up,enlists
Silence,quieten
Silenced,shushed
Silences,shushes
Silliness,fatuity
Simple machines,pulleys
Simple protein,albumen
,albumin
Sinews,tendons
Sinful,ungodly
Single files,columns
Sinister,ominous
Sinus,fistula
Sissy,milksop
Sits,lounges
Situation comedies,sitcoms
Sizes,octavos
,quartos
Skeletal structures,girdles
Ski races,slaloms
Skiffs,sampans
Skill,science
Skinflint,niggard
,scrooge
Skinny,scraggy
,scrawny
Skins,dewlaps
Skirt chasers,mashers
Skirting,evading
,hedging
Skittish,flighty
Skittle,ninepin
Skullcaps,beanies
Slabs,tablets
Slacker,shirker
Slackly,loosely
Slanted,sloping
Slashed,flogged
,whipped
Slashing,welting
Slats,louvers
,splines
Slaughter,butcher
Slav,cossack
,serbian
Slaver,slobber
Slavered,drooled
Slavers,drivels
Slayers,killers
Sleep,shuteye
,slumber
Sleepers,snorers
Sliced,chopped
Slices,cutlets
Slicker,oilskin
Slid,skidded
Slide fasteners,zippers
Slim,slender
Slippers,bootees
Sloped,slanted
Slopped,sloshed
,smashed
Slow down,slacken
Slugs,bullets
Slump,falloff
Slut,trollop
Small beers,trifles
Small boat,coracle
Small farmer,crofter
Small intestine,jejunum
Small measures,dollops
Small persons,pygmies
Smaller,littler
Smart,voguish
Smashed,crocked
,fuddled
,slopped
,sozzled
,squiffy
Smattering,handful
Smiled,grinned
Smiling,twinkly
Smirks,simpers
Smocks,dusters
Smothered,stifled
Smothers,muffles
Snake,serpent
Snapped,clicked
Snapping up,hogging
Snoozes,catnaps
Snorting,huffing
,puffing
Snubs,rebuffs
Snuffles,snivels
Snuggled,nestled
So-called,alleged
Soaking,dowsing
Soberly,gravely
Social dancing,gavotte
Social drinker,tippler
Social event,contest
Social worker,almoner
Socialists,commies
Society,culture
Society of Friends,quakers
Sock,anklets
Sofas,couches
Soft drug,hashish
Soft-finned fish,anchovy
Softening,salving
Softly,quietly
Soil erosion,washout
Soldierly,martial
Solicitation,beggary
,begging
Solid,crystal
Solid food,coconut
Solid foods,butters
,yogurts
Solvent,acetone
,naphtha
,remover
,toluene
Songbooks,hymnals
Sonnies,laddies
Soon,shortly
Sordid,squalid
Sordidness,squalor
Soreness,chafing
Soul,someone
Souls,persons
Sound,euphony
Sound property,silence
Sound unit,decibel
Sounded,clinked
Sounding,looking
Soundtrack,dubbing
Sour,acidify
Source,taproot
Sources,origins
South,alabama
Sovereign,monarch
,supreme
Spangled,jeweled
Spangles,sequins
Sparrow hawk,kestrel
Spasmodically,jerkily
Spattered,dabbled
Spear,harpoon
,trident
Specified,defined
Specifies,defines
Speckle,sunspot
Spectacles,glasses
,goggles
Spectral,ghostly
Speculation,surmise
Speech acts,denials
Speech organ,glottis
Speech patterns,accents
Speech sound,phoneme
Spice trees,nutmegs
Spicy,piquant
,savoury
Spied,snooped
Spiels,patters
Spies,sleuths
Spilt the beans,blabbed
Spiny anteater,echidna
Spiralled,gyrated
Spirals,gyrates
Spire,steeple
Splashing,spatter
Splintered,seceded
Splinters,secedes
,slivers
Splits,cleaves
Splitting,rending
,ripping
Splotched,blotchy
Spoiling,bodging
Spoils,bobbles
,bumbles
Spoilsport,killjoy
Spoilt,bobbled
,bumbled
,flubbed
Spoken word,vocable
Spongy,squishy
Spook,weirdie
Spooks,weirdos
Spools,bobbins
Sport coats,blazers
Sporting dog,spaniel
Sports meeting,regatta
Spot,tarnish
Spotting,espying
Spousal,nuptial
Spouted,spurted
Spouts,jabbers
,nozzles
Spraining,ricking
Spread,slather
Sprinkles,jimmies
Spur,goading
Spy,snooper
Squash vine,pumpkin
Squealing,oinking
Squeezers,reamers
Squelched,quelled
Staff,crosier
,crozier
,scepter
,sceptre
Stage set,scenery
Staggered,lurched
Staggering,keeling
,reeling
Staggers,careens
,lurches
Stakes,parlays
Stall,cubicle
Stamp,postage
Stare down,outface
Starring,leading
Stay,layover
,sojourn
Stays,remains
Stealing,larceny
Stealthy,furtive
Steep,engross
Steeps,engulfs
Step dancing,hoofing
Stereo,walkman
Stick,deposit
Sticker,prickle
Sticking,jutting
Stickups,holdups
Sticky,viscous
Stifles,dampens
Stimulant,ritalin
Stimulates,induces
Stingily,cheaply
Stipulate,specify
Stipulated condition,proviso
Stirred,churned
Stirring,budging
Stooped,hunched
Stop consonant,plosive
Stops dead,freezes
Storage,stowing
Storehouse,granary
Storeroom,stowage
Stories,legends
Stork,marabou
Storm,tempest
Straight line,tangent
Straight lines,secants
Strain,tension
Strained,labored
Strands,maroons
Strange,unusual
Strangely,funnily
,queerly
Strangle,garrote
Strangling,choking
Strap,crupper
Strategies,schemes
Straw hats,boaters
Street urchins,gamines
Streetcar,trolley
Streetcar track,tramway
Strengthen,fortify
Stretchers,gurneys
Stretching,craning
Strike,impress
,walkout
Strip,deprive
,disrobe
,undress
Stripe,banding
,hatband
Stripping,husking
Strips,battens
Stroll,saunter
Stronghold,citadel
,redoubt
Struck,smitten
Struck hard,knocked
Structural member,bracing
Struts,prances
Strutted,pranced
Stubs,nubbins
Studio,atelier
Study,examine
Studying,perusal
Stuffs,thrusts
Stuffy,airless
Stunted,scrubby
Subject matter,content
,message
Submerged,drowned
Substituting,subbing
Subtracts,deducts
Succession,pelting
Sudsy,lathery
Suffer,agonise
,agonize
Sugar-coated,candied
Suite,retinue
Sulfide,pyrites
Summation,rundown
Summerhouses,gazebos
Sums,amounts
Sundowns,sunsets
Sunless,clouded
Sunrise,dawning
Sunset,sundown
Suntanned,bronzed
Supernaturals,occults
Supersede,replace
Supervise,oversee
Supervised,oversaw
Suppliers,sutlers
Supply,provide
Supplying,fueling
Support,endorse
Support payment,alimony
Supporter,admirer
,booster
Supporting tower,trestle
Supports,plinths
Supposed,guessed
Supposes,guesses
Suppress,inhibit
Supremacy,mastery
Sure,certain
Surface area,expanse
Surfaces,palates
Surgical knife,scalpel
Surging,billowy
Surmise,suspect
Surpass,outrank
Surround,smother
Surveying instrument,transit
Surveys,studies
Survive,subsist
Survived,existed
Suspicions,hunches
Sustain,nourish
Swabbing,mopping
Swallows,martins
Swanks,chichis
Swans,cygnets
Swears,asserts
Sweep up,embroil
Sweet,honeyed
Sweetened,sugared
Swelled head,egotism
Swellhead,egotist
Swellheads,egoists
Swerve,veering
Swerving,slewing
Swindler,scammer
Swindlers,gougers
Swine,warthog
Swing,trapeze
,vibrate
Swirl,twiddle
Swirling,eddying
Switched,swapped
Switches,ferules
Swivelled,pivoted
Swooped,pounced
Swoops,pounces
Sword,cutlass
Swords,rapiers
Sworn,pledged
Synovial joint,knuckle
Synthetic resin,acrylic
Tableland,plateau
Tacking,basting
Tactical maneuver,gimmick
Tactile property,texture
Tagged,labeled
Take for granted,presume
Take the stand,testify
Take to task,reprove
Taken away,removed
Taken over,usurped
Taken to be,reputed
Takes away,removes
Takes care,attends
Takes for granted,assumes
Takes heed,listens
Takes out,unpacks
Takes to be,reputes
Taking flight,fleeing
Taking hold,seizing
Talk about,discuss
Talker,speaker
Talking over,mooting
Talks over,confers
Tan,sunburn
Tank suit,maillot
Tap,exploit
Tap houses,taverns
Tardy,belated
Tariff,customs
Tarnishes,defiles
Tarts,quiches
Task,project
Taste,flavour
Taste property,acidity
Tasted,sampled
Tastes,samples
Taunting,mocking
Taxi,minicab
Teach new skills,retrain
Teaching,mitzvah
Teaching reading,phonics
Tear,rupture
Teasing,ribbing
Teats,nipples
Tedious,irksome
Tedium,boredom
Teemed,swarmed
Telegraphically,tersely
Telephone,handset
Telephone receiver,headset
Television sets,tellies
Tell,digress
,recount
Tells,enjoins
Temperature change,cooling
,heating
Temperature unit,rankine
Temperature units,kelvins
Temples,pagodas
Tempo,allegro
,andante
Tempos,rubatos
Tempted,allured
,enticed
Tempts,allures
,entices
Tenants,renters
Tend,incline
Tending,stoking
Tennis shoe,sneaker
Tenting,camping
Terms,footing
Terrace,suntrap
Terribly,awfully
Territorial division,borough
,commune
Terrorist,jacobin
Terse,laconic
Testimonial,tribute
Tests,tryouts
Tetanus,lockjaw
Textbooks,primers
Thankless wretch,ingrate
Thawing,melting
Theme,keynote
Therapeutic,healing
Therapists,healers
Thermal,caloric
Thickets,brushes
Thinking,thought
Thinner,diluent
Thinness,tenuity
Thinning out,lopping
Third tonsil,adenoid
This evening,tonight
Thoroughfares,streets
Thraldom,slavery
Thrashed,flailed
Thread,meander
Threaten,imperil
Three-base hits,triples
Three-day measles,rubella
Thrive,prosper
Throat,pharynx
Throb,pulsate
Throwback,atavist
Thrusting,jabbing
,lunging
Thrusts,hurtles
Thumbtack,pushpin
Tied,trussed
Ties down,trusses
Tilted,leaning
Time of life,forties
,puberty
Time off,leisure
Timepiece,sundial
Timepieces,tickers
Tinkers,putters
Tintinnabulation,ringing
Tipple,draught
Tire,outwear
Tired,outwore
Tiredly,wearily
Tires,wearies
Tissue layer,choroid
,eardrum
Tissue layers,corneas
,retinas
Tissue paper,kleenex
Titillated,tickled
Titillates,tickles
Tittered,giggled
Titters,giggles
Tobacco users,smokers
Tobaccos,baccies
Toddles,dodders
Toilets,potties
Told,ordered
Tolerant,liberal
Tomboys,hoydens
Tones,timbres
Tongue,clapper
Tongue-lashing,chiding
Too well nourished,overfed
Tooth doctor,dentist
Toothed whale,dolphin
Topic,subject
Toppled,tumbled
Topples,tumbles
Tops,blouses
,upsides
Tore,snapped
Torment,torture
Torn,mangled
Tornado,twister
Tortuous,tangled
Torture,anguish
Tossed,chucked
,flipped
,pitched
Tosses,pitches
Tossing away,dumping
Totals,numbers
Tote,holdall
Toughness,stamina
Tour,circuit
Touring car,phaeton
Tousled,rumpled
Towering,looming
Towing line,towrope
Town in Turkey,antioch
Towrope,towline
Track event,hurdles
Trade stoppage,embargo
Trades,exports
Trailer,laggard
Train,educate
Transactions,minutes
Transcends,exceeds
Transcribe,braille
Transgression,sinning
Transition,passage
Transmission,mailing
Transmit,channel
Transmits,imparts
Transmitting aerial,antenna
Transport,enchant
,enthral
Transportation,airlift
Transported,carried
Transports,carries
Transpose,permute
Trapping,snaring
Trash,rubbish
Travel,commute
,running
Travelled,trekked
Travelled rapidly,hurried
Travels rapidly,hurries
Traversed,crossed
,spanned
Traverses,crosses
Trays,salvers
Tread,trample
Treads,strides
Treasurers,bursars
Treasury,bursary
Treated,handled
Treats,handles
Trenches,furrows
Trespass,intrude
Tribal chief,headman
Tricking,fobbing
Trickle,dribble
Tricksters,hoaxers
Trilled,rolling
Trim,pruning
Trinity,ternary
Trinkets,baubles
,gewgaws
Trip-up,misstep
Tripping,lilting
Trips,errands
,travels
Triumph,victory
Troglodyte,recluse
Troops,cavalry
Trouble,disturb
Troublemakers,rioters
Troubles oneself,bothers
Troughs,gutters
Trucking,cartage
,carting
,hauling
Trudged,plodded
Trumpets,cornets
Trusting,relying
Tuba,helicon
Tube,cochlea
Tube-nosed bats,harpies
Tubes,vessels
Tucker out,exhaust
Tuft,tussock
Tumbled,toppled
Tumbles,topples
Tungsten,wolfram
Tunic,gymslip
Tunnels,burrows
Turfed out,ejected
Turgid,orotund
Turkey vulture,buzzard
Turn turtle,capsize
Turning out,proving
Turnkeys,jailers
Turnovers,knishes
,samosas
Turns back,reverts
Turns up,locates
Tussle,scuffle
Twinkled,flashed
Twinkles,flashes
Twist,wriggle
Twisted,cricked
Twister,tornado
Twists,squirms
,writhes
Two-footed,bipedal
Twofold,doubled
Tycoon,magnate
Tying up,docking
US jazz musician,hampton
US writer,thoreau
Ulcer,bedsore
Ultimately,finally
Ultra,radical
Umbrage,offense
Uncluttered,cleared
Uncovered,exposed
Uncovers,reveals
Undergarment,chemise
Undergraduates,seniors
Undermines,weakens
Undershirt,singlet
Undersides,bottoms
Understatement,litotes
Undoes,unmakes
Unease,malaise
Uneasiness,willies
Unfastening,untying
Unfortunate person,amputee
,mourner
Unfortunate persons,victims
Unhinge,perturb
Unified,mingled
Unifies,mingles
Unite,reunify
United,leagued
Unites,leagues
Uniting,merging
Unkind persons,meanies
Unleavened breads,matzohs
Unmask,uncloak
Unpick,unravel
Unravels,unpicks
Unrest,ferment
Unrighteousness,impiety
Unrolled,unwound
Unrolls,unwinds
Unsolicited,unasked
Unsuccessful person,failure
Untested,untried
Untidily,messily
Untied,unlaced
Unties,unlaces
Untruth,falsity
Unusual person,anomaly
Unusual persons,albinos
,misfits
Unwelcome person,meddler
Unwelcome persons,teasers
Unwinds,uncoils
,unrolls
Upper jaw,maxilla
Upper surface,ceiling
Upright pianos,spinets
Upstream,upriver
Upwind,weather
Urban areas,barrios
Urges,exhorts
,presses
Urn,samovar
Usurer,shylock
Uterine tube,oviduct
Utmost,extreme
Utter,sodding
Vacates,resigns
Vacation,holiday
Vacillated,hovered
Vacuum flask,thermos
Vagrant,drifter
,floater
Vague,obscure
Vain,swollen
Vainglorious,swelled
Validity,cogency
Valleys,ravines
Valorous,valiant
Valves,poppets
Vanity,conceit
Variables,scalars
,vectors
Varieties,motleys
Variety meat,giblets
Various,several
Varnished,stained
Vascular plant,creeper
Vassalage,serfdom
Vault,charnel
Veered,swerved
Veers,swerves
Vegetables,veggies
Vehicles,rockets
,skibobs
,sledges
,sleighs
Veil,yashmak
Veiling,netting
Veins,midribs
Vended,peddled
Vending,hawking
Vendors,sellers
Vends,peddles
Venerable,revered
Vengeance,payback
Venues,locales
Verbal nouns,gerunds
Veritable,regular
Vermin,varmint
Verse forms,sonnets
Verses,iambics
Vertebrate,reptile
Vertebrates,mammals
Very old,ancient
Very pleased,chuffed
Vials,ampules
Vibrates,judders
Vibrato,tremolo
Victorious,winning
Victory,triumph
Victuals,edibles
Vie,compete
Viewer,watcher
Vigilant,wakeful
Vilified,reviled
Vilifies,reviles
Violent death,killing
Violent disorder,rampage
Violinist,fiddler
Violins,fiddles
Virile,manlike
Visitors,callers
Visual,optical
Visual signal,armband
Visual signals,beacons
Visualizes,fancies
Vivacious,vibrant
Vocabulary,lexicon
Vocalists,singers
Vocalizing,singing
Vociferous,blatant
Volcanic crater,caldera
Volcanic rocks,basalts
Vomit,upchuck
Vomited,retched
Vomiting,barfing
,honking
,spewing
Vomits,retches
Voter,elector
Voyeurs,peepers
Wadding,packing
Wagerers,bettors
Wagon,tramcar
Wagon train,caravan
Wagons,lorries
Wail,whimper
Wainscoted,paneled
Waiters,carhops
,servers
Waitresses,bunnies
Waived,forgone
Waives,forgoes
Wakes up,awakens
Walks,strolls
Wall brackets,corbels
Wallboard,drywall
Walloped,whacked
,whammed
,whopped
Wanderers,roamers
Wandering freely,ranging
Wangle,finagle
Wants,desires
Wardrobe,armoire
Warmer,brazier
Warmers,heaters
Warn,caution
Warrant,justify
Warrior,samurai
Wash,launder
Washables,laundry
Washing,rinsing
Wasting away,atrophy
Water buffalo,carabao
Water faucet,hydrant
Water flea,cyclops
Water pipes,hookahs
Water sport,surfing
Water travel,boating
Watercolor,gouache
Waterproofing,sealing
Watery,reeking
Wattles,lappets
Wave,pulsing
Wave number,rydberg
Wavelets,ripples
Wavers,falters
Waves,beckons
Wax lights,candles
Ways,slipway
Weakling,doormat
Weakness,failing
Wealthy,moneyed
Wearily,tiredly
Weariness,fatigue
Wearing,eroding
,erosion
Weather deck,topside
Wedge,coulter
Weds,marries
Weekday,tuesday
Weeping,bawling
,sobbing
,tearful
,wailing
Weird,uncanny
Welfare,benefit
Well-founded,tenable
Wetting,dousing
Whacks,wallops
Whale,narwhal
Wheeled vehicle,bicycle
Whiner,crybaby
Whiskered,bearded
White ant,termite
White sturgeons,belugas
White wine,moselle
Whizzing along,zooming
Whole number,integer
Wholemeal,wheaten
Whorl,corolla
Whorls,calyxes
Widow,dowager
Width,breadth
Wielded,exerted
Wielding,pumping
Wiggly,sinuous
Wild ox,banting
Wind instrument,ocarina
Windlass,capstan
Windlasses,winches
Windpipe,trachea
Windstorm,cyclone
Wine bottles,magnums
Wine merchant,vintner
Winnowing,sifting
Winter melons,casabas
Wiped,sponged
Wipes,sponges
Wiry,stringy
Witch,warlock
With anger,angrily
With great caution,charily
With great force,heavily
With pride,proudly
Withdraw,retreat
Withdrawn,receded
Withdraws,recedes
Wither,shrivel
Withers,shrinks
Without expression,blankly
Without good reason,lightly
Without hope,bleakly
Withstanding,defying
Witty or joking,waggish
Wood pussy,polecat
Woodwork,joinery
Woodworker,splicer
Woody plant,bramble
Woody plants,lupines
Wooers,suitors
Wool fat,lanolin
Woolly,muddled
Wording,diction
Wordplay,punning
Wordy,verbose
Work song,chantey
Work unit,calorie
Work-clothing,overall
Worked up,excited
Working dog,mastiff
Workshop,bindery
World,academe
,reality
Worn-out,raddled
Worrier,fusspot
Worsen,decline
Worship,idolise
,idolize
Worships,reveres
Wrangled,brawled
Wrapped,mantled
Wreaked,brought
Wreath,chaplet
,coronal
Wreckage,flotsam
Wrenching,racking
Wrestling holds,nelsons
Wring,contort
Wrinkled,creased
Wrinkles,creases
,puckers
Wrist bones,carpals
Writers,authors
Writes,scrawls
Writhing,wriggly
Written record,dossier
Wrongful conduct,knavery
Xylophone,marimba
Yak,chatter
Yarn,recital
Yearling,toddler
Yearly,almanac
Yearning,longing
Yearns,hankers
Yelled,shouted
Yellow journalism,tabloid
Yield,indulge
Yields,affords
,relents
Young birds,eaglets
Young girls,lassies
Young mammal,bullock
Young mammals,kittens
,kitties
,piggies
,piglets
Young woman,flapper
Youth subculture,rockers
Zephyrs,breezes
Zero,nothing
Zeros,noughts
Abandoned,deserted
,forsaken
Abandons,forsakes
Abbess,prioress
Abbreviated,abridged
Abbreviates,abridges
,shortens
Abdominal delivery,cesarean
Aberration,deviance
Abhor,execrate
Abhorrence,loathing
Abiding,enduring
Abroad,overseas
Abruptly,suddenly
Absconded,decamped
Absolving,shriving
Absorbing,gripping
,riveting
Abstain,teetotal
Abstained,desisted
Abstainers,ascetics
Abstractedly,absently
Abuse,fracture
,maltreat
,mistreat
Academies,yeshivas
Accelerates,quickens
Accelerator,throttle
Acceptance,adoption
,credence
,espousal
Accepted,welcomed
Accepts,consents
,welcomes
Access,entrance
,entryway
Access code,backdoor
Accident,fortuity
Acclamation,plaudits
Accommodating,adapting
Accommodation,stabling
Accompanied,escorted
Accomplished,achieved
Accomplishes,achieves
Account,anecdote
Accredited,licensed
Accumulates,collects
Accumulating,amassing
Accuracy,fidelity
Accuses,arraigns
Acerbate,embitter
Achieved or reached,attained
Acknowledged,admitted
Acknowledgment,farewell
,greeting
Acoustic devices,mufflers
Acrimony,acerbity
,jaundice
Acrobatic,athletic
Acrobatic feat,backbend
Acrobatic stunt,walkover
Acrobatics,tumbling
Act involuntarily,salivate
Act of observing,sighting
Act of scattering,strewing
Acting involuntarily,blinking
Activates,actuates
,triggers
Activating,sparking
Actor,thespian
Actualizes,realises
Adages,proverbs
Address,harangue
Adherent,disciple
Adhesive,birdlime
Adieus,goodbyes
Adjoining,abutting
Adjudged,declared
Adjudges,declares
Adjusting,aligning
Adjusts,conforms
Administration,disposal
,drugging
Administrator,triumvir
Admirably,laudably
Adolescent,teenager
Adopted,espoused
Adopts,espouses
Adored,idolised
,idolized
Adulteress,strumpet
Adulthood,maturity
Adumbrated,outlined
Adumbrates,outlines
Advance,encroach
Advanced,promoted
Advances,promotes
Adventure,escapade
Adventure story,thriller
Adversary,opponent
Adversity,hardship
Advised,apprized
,notified
,proposed
Advises,apprizes
,notifies
,proposes
,suggests
Aegis,auspices
Aerobatics,stunting
Aeronautics,avionics
Affability,bonhomie
Affably,genially
Affecting,poignant
,touching
Affirming,claiming
Affixed,appended
Afflicted,stricken
Affording,yielding
Agenda,schedule
Aggression,violence
Aggressor,attacker
Agitated,fomented
Agitation,stirring
Agleam,gleaming
Aglitter,glinting
Aglow,luminous
Agonist,antihero
Aided,assisted
Aimed,directed
Aims,purports
,purposes
Air cell,alveolus
Air letter,aerogram
Air passage,breather
Air passages,snorkels
Air power,aviation
Air-sleeve,windsock
Airfield,airstrip
Airfields,airports
Airfoils,ailerons
Airport,airdrome
Airwoman,aviatrix
Alcohol,glycerin
,glycerol
Alert,watchful
Alienate,estrange
Aligned,adjusted
Alignment,alliance
Alimentary paste,dumpling
,linguine
,rigatoni
Alkali,melamine
Allegories,parables
Alleviate,palliate
Alleviated,relieved
Alleviates,relieves
Alligator pears,avocados
Allotted,assigned
Allowing,granting
Alluring,tempting
Alphabet,cyrillic
Alternatives,obverses
Altogether,entirely
Altruistic,selfless
Alumna,graduate
Am alive,breathed
Am contingent upon,depended
Amateurish,inexpert
Amaze,astonish
,bewilder
Amazes,astounds
Ambiguity,loophole
Ambling,moseying
Ambrosia,beebread
Ambushes,scuppers
Ameliorated,improved
Ameliorates,improves
Amenities,comforts
Amine,ptomaine
Amino acid,tyrosine
Amorphous,formless
Amulet,talisman
Amused,diverted
Amusement parks,funfairs
Analgesics,anodynes
Anarchist,nihilist
Ancestries,lineages
Ancestry,pedigree
Anchor ring,doughnut
Android,humanoid
Angelic,beatific
Angered,maddened
Anguished,tortured
Angular distance,latitude
Angular units,sextants
Animadversions,censures
Animal,creature
Animal communication,birdsong
Animal skins,leathers
Animal starch,glycogen
Animal tissues,coronets
Animated,inspired
Animates,inspires
Annihilate,decimate
Anniversaries,jubilees
Anniversary,birthday
Annotation,footnote
Annoy,irritate
Annoyance,pinprick
,vexation
Annoying,nettling
Answer,solution
Answering,replying
Antecedent,ancestor
Anticipate,forebode
,foreknow
,foretell
Anticipated,expected
,foretold
Anticipates,foresees
,predicts
Anticoagulant,warfarin
Antipathy,aversion
,distaste
Antique,outmoded
Ants,pismires
Anxiously,uneasily
Anyplace,anywhere
Anywhere,anyplace
Apartment house,tenement
Aphid,greenfly
Aphorism,apothegm
Apothegm,aphorism
Appalled,dismayed
Appals,outrages
Apparently destined,probable
Appeal,demagogy
,entreaty
Appealing,pleading
Appear like,resemble
Appeased,assuaged
,pacified
,placated
Appeases,assuages
,pacifies
,placates
Appendage,handhold
Appending,affixing
Applause,clapping
Apple polisher,groveler
Appliance,gadgetry
Application programs,browsers
Applied,employed
Applies,utilises
,utilizes
Appointed,ordained
Apportion,allocate
Apprehension,suspense
Apprenticed,articled
Appropriated,reserved
Appropriately,suitably
Appropriates,earmarks
Approval,blessing
Approve,sanction
Apses,tribunes
Aquatic mammal,cetacean
Aquatic plant,duckweed
Arachnid,scorpion
Arbitrarily,randomly
Arbitrated,mediated
Arbitrates,mediates
Arbitrating,liaising
Arbours,pergolas
Arched,cambered
Arcs,rainbows
Arduous,grueling
,toilsome
Area units,hectares
Argued,defended
Arguer,wrangler
Arguers,debaters
Argument,sparring
Arising from error,mistaken
Aristocracies,gentries
Aristocracy,nobility
Armament,launcher
Armchair,fauteuil
,recliner
Armor plates,roundels
Arms,munition
,weaponry
Army unit,division
,infantry
,musketry
,regiment
,vanguard
Army units,brigades
,platoons
Aroused,provoked
Aroused or activated,awakened
Arouses,provokes
Array,spectrum
Arresting,stunning
Article,offprint
Articulating,phrasing
Artwork,graphics
Ascents,liftoffs
Ascertaining,insuring
Ashcans,dustbins
Ashen,blanched
Askance,sidelong
Asked,enquired
,inquired
Askew,cockeyed
,lopsided
Asking over,inviting
Asks,consults
,enquires
,inquires
Aspirant,wannabee
Aspirants,wannabes
Aspired,overshot
Asserting,averring
Assess,appraise
,evaluate
Assiduous,sedulous
Assigned,allotted
,ascribed
Assigning,deputing
,imputing
Assigns,ascribes
Assistance,recourse
Assisting,abetting
Associate,shipmate
Associates,connects
Astonishment,surprise
Astringent drugs,styptics
Astronaut,spaceman
Astutely,shrewdly
Athletic contest,olympiad
,olympics
Atmosphere,ambiance
,ambience
Atomisers,sprayers
Atomizer,airbrush
Atoned,expiated
Atones,expiates
Attempting,essaying
Attention,enhancer
Attest,manifest
Attraction,affinity
Atypically small,dwarfish
Audacious,intrepid
Audacity,temerity
Auditor,listener
Aura,mystique
Authenticated,attested
Authorises,empowers
Authoritarian,despotic
,tyrannic
Auto manufacturer,carmaker
Autocracy,monarchy
Automobile,motorcar
Avariciously,greedily
Averring,alleging
Averting,avoiding
Aviatrix,airwoman
Avitaminosis,beriberi
Avoidance,shunning
Avoided,debarred
,obviated
Avoids,obviates
Avoirdupois units,kilotons
Awful,dreadful
,fearsome
,terrible
,terribly
Awkwardness,slowness
Awning,sunshade
Azure,cerulean
B-complex vitamin,inositol
,thiamine
Babbles,blathers
Baboon,mandrill
Baby bed,bassinet
,carrycot
Baby bird,nestling
Back,rearward
Back street,alleyway
Backbiters,libelers
Backbone,linchpin
,mainstay
Backlash,bouncing
Backpack,knapsack
,rucksack
Backs up,supports
Backstops,catchers
Bad person,polluter
Bad persons,seducers
,shockers
Bade,besought
Badge,insignia
Badgering,worrying
Badly,severely
Badmouthed,traduced
Badmouths,traduces
Bagpipes,musettes
Baked,scorched
Baking,shirring
Ball-shaped,globular
Ballad maker,songster
Balladeers,crooners
Ballerina,danseuse
Balls,globules
Bally,crashing
Banal,shopworn
,timeworn
Bandits,brigands
Banging,slamming
Bangle,bracelet
Banister,handrail
Bank clerks,cashiers
Banqueting,feasting
Banter,backchat
,badinage
,raillery
Bantering,chaffing
Baptise,christen
Barbarity,atrocity
Bargained,dickered
Bargainers,hagglers
Bargaining,haggling
Barge,flatboat
Barges,dredgers
Barns,cowsheds
Baronages,peerages
Barrage,shelling
Bars,taprooms
Bartenders,barmaids
Basal ganglion,amygdala
Baseball diamonds,infields
Basin,birdbath
Basking,enjoying
Bathing costume,swimsuit
,swimwear
Bawled,bellowed
Be the same,coincide
Bean tree,tamarind
Bean trees,catalpas
Bear,tolerate
Beard,whiskers
Bearded,whiskery
Bearers,carriers
Bearing witness,adducing
Beat,vanquish
Beat-up,battered
Beatable,vincible
Beaten,hammered
,trounced
Beats,trounces
Beau ideals,paragons
Beautify,prettify
Beauty treatment,makeover
Becalmed,steadied
Becalms,steadies
Becomes bony,ossifies
Becoming,decorous
Becoming fractured,cracking
Bedchambers,bedrooms
Bedrooms,boudoirs
Bedspread,coverlet
Bee houses,apiaries
Beef,longhorn
,pastrami
Beef cattle,hereford
Beekeeper,apiarist
Befalling,betiding
Befuddle,confound
Befuddled,befogged
Befuddles,confuses
Begged,implored
Begin,commence
Beginning,showtime
,starting
Begs,implores
Beguile,hoodwink
Behavior,demeanor
Behemoth,colossus
Beholder,observer
Believable,credible
Belittle,derogate
Bellies,abdomens
,paunches
Belly-up,bankrupt
Belongings,property
Belt,conveyor
Belts,baldrics
Bemoaned,bewailed
Benefice,sinecure
Bequests,legacies
Bereavement,mourning
Bereft,lovelorn
Besmirching,defaming
Bespeak,indicate
Bespectacled,monocled
Betided,befallen
Betrayals,sellouts
Betrayer,informer
Betroth,affiance
Betrothed,bespoken
Better-looking,handsome
Bevelling,mitering
Beverages,potables
Bewailed,bemoaned
Bewildered,confused
Bewildering,bemusing
Bicker,pettifog
Bickered,quibbled
Bickering,squabble
Bickers,quibbles
Bicuspid,premolar
Bidding,adjuring
Bids,entreats
Big cats,cheetahs
,leopards
Big shots,supremos
Bigwigs,kingpins
Billboard,hoarding
Billion,milliard
Bills,invoices
Biological science,forestry
Bird,wildfowl
Birdhouse,dovecote
Birth,nascence
,nativity
Birth defect,albinism
Biters,nibblers
Bitter spar,dolomite
Bivalve,escallop
Bivalves,scallops
Biyearly,biennial
Bizarre,freakish
Blabbermouths,tattlers
Black larch,tamarack
Black lead,graphite
Blackout,brownout
Blah,claptrap
Blameworthy,culpable
Blanching agent,whitener
Blandishment,cajolery
Blatant,strident
Blazing,blinding
Bleak,desolate
Blend,intermix
Blessed,anointed
Blessing,approval
Blighting,plaguing
Blockhead,numskull
Blondes,towheads
Blood feud,vendetta
Blood vessels,arteries
Blossomed,unfolded
Blotches,splodges
Blowing up,berating
Blowout,walkaway
Blunder,pratfall
Blunderers,bunglers
Blundering out,blurting
Blunders,bloopers
Blustering,vaunting
Boa,anaconda
Boarded,embarked
Boaster,braggart
Boasters,braggers
Boaters,leghorns
Bobby pin,hairgrip
Boded,presaged
Bodes,betokens
,portends
,presages
Bodily process,sweating
,watering
Boding,auguring
Bodkins,poniards
Body,fuselage
Body process,activity
Body-build,physique
Bog moss,sphagnum
Boiled,simmered
Bombastically,turgidly
Bones,clappers
Boobies,pinheads
Book in Prophets,jeremiah
Bookkeeping,clerking
Booklet,brochure
,pamphlet
Booming,thriving
Booties,plunders
Booze-up,carousal
Bordellos,brothels
Border,surround
Borderline,marginal
Borders,selvages
Bore upon,affected
Botany,mycology
Botches,blunders
Bound,bandaged
,destined
,ricochet
Bounds,trammels
Bouquets,corsages
,nosegays
Bowdlerise,castrate
Bowing,acceding
Bowling,duckpins
,ninepins
Boxer,pugilist
Boxing,pugilism
Braggart,blowhard
Braggarts,boasters
Braids,pigtails
Brain disorder,epilepsy
Branch,deadwood
Brandy,armagnac
Brashly,cheekily
Brass instrument,trombone
Bravo,assassin
Breaking,smashing
Breaking loose,escaping
Breaking out,erupting
Breaks down,crumbles
,crumples
Breakwaters,seawalls
Breastbones,sternums
Breastworks,parapets
Breathe,hiccough
Breathed,hiccuped
,respired
Breathes,respires
Breathing,wheezing
Breathing out,exhaling
Breeches,britches
,knickers
Breed,engender
Bribe,kickback
Bridgehead,foothold
Brilliance,grandeur
Brilliantly,brightly
Brine,seawater
Bring forth,generate
Bringing,delivery
,wreaking
Bringing off,managing
Bringing through,rescuing
Brings forth,produces
Brings to light,unearths
Brisk,spanking
Briskness,alacrity
Broadcast,televise
Broadside,handbill
Broiling,grilling
Broke down,crumbled
Broke up,sundered
Bronze,gunmetal
Broth,bouillon
Brothel,bordello
Brought bad luck,hoodooed
Brought forth,produced
Brow,forehead
Browbeaten,hectored
Brown algae,sargasso
Brownout,blackout
Bruised,contused
Bruises,contuses
Brushes,thickets
Brutality,savagery
Brutally,savagely
Buckles under,succumbs
Bucolic,arcadian
Buddy,sidekick
Budgerigar,lovebird
Buffet,credenza
Buffeting,pounding
Buffets,minibars
Buffoonish,clownish
Bugaboo,bogeyman
Bugged,badgered
Building block,keystone
Building material,concrete
Bulging,bellying
Bulk,majority
Bullfighter,toreador
Bullfighters,matadors
,picadors
Bullies,ruffians
Bulls,bruisers
Bully,hooligan
Bulwarks,ramparts
Bums,lowlifes
Bunches,clusters
Bundles,packages
Bungalows,cottages
Bungler,stumbler
Bunglers,bumblers
,fumblers
Bungling,fumbling
Burbling,effusive
,gurgling
Bureaucrat,assessor
Burgling,heisting
Buried,entombed
,interred
Burner,blowlamp
Burning,scalding
,stinging
Burns,smolders
Burp,belching
Burred,bristled
Bursts inward,implodes
Burying,reburial
Bushes,outbacks
Business district,downtown
Businessperson,exporter
,merchant
Busting up,wracking
Butchery,abattoir
,shambles
Butted,adjoined
Buttercup,crowfoot
Butteries,pantries
Buy,purchase
Buying,shopping
Buzzed off,scrammed
Buzzer,doorbell
Buzzing,seething
By hand,manually
By necessity,perforce
Bypasses,beltways
Cadaver,cremains
Cadgers,moochers
Cads,bounders
Cajole,inveigle
Cajoled,wheedled
Cajoles,blarneys
,wheedles
Calculated,computed
Calculates,computes
Calculating,scheming
Calculation,figuring
Called,hollered
,screamed
,summoned
Called together,convoked
Calling,vocation
Calls together,convokes
Campaign,feminism
Campaigning,hustings
,stumping
Campaigns,crusades
Campaniles,belfries
Camps,bivouacs
Cancer,leukemia
,lymphoma
Candidates,nominees
Canine,eyetooth
Canopy,umbrella
Cant,buzzword
Cantata,oratorio
Capability,overkill
Caparison,trapping
Capitalist,investor
Caps,ferrules
Capsules,eyeballs
Captains,skippers
Captive,prisoner
Captures,enamours
Car tires,retreads
Carafe,decanter
Carbon,charcoal
Card game,baccarat
,cribbage
,pinochle
Card player,shuffler
Card players,sharpers
Career,lifework
Caressing,fondling
Cargo,shipment
Caribou,reindeer
Carnage,butchery
Carpet pad,underlay
Carriage,equipage
Carriages,slouches
Carriers,flattops
Carries,portages
Carries through,performs
Cartilage,meniscus
Cartilaginous tube,bronchus
Case,instance
Case shot,canister
Cases,lawsuits
Castigate,chastise
Castigates,chastens
Casuists,sophists
Catapulting,slinging
Catastrophe,disaster
Catching,grabbing
,lassoing
,snagging
Catching fire,igniting
Catfish,bullhead
Cathartic,laxative
Cathedrals,minsters
Causing abrasion,scratchy
Cavalry,squadron
Cavalry sword,scimitar
Caviler,quibbler
Cavorts,rollicks
,skylarks
Ceasing,quitting
Celerity,instancy
,rapidity
Celestial,heavenly
,supernal
Cellar,basement
Cement,mucilage
Centering,focusing
Central,cardinal
Cerebrate,cogitate
Certainty,reliance
Certifies,licences
,licenses
Cessation,surcease
Chain mails,hauberks
Challenged,disputed
,gainsaid
Challenges,disputes
,gainsays
Chance event,accident
Change integrity,solidify
,vaporise
,vaporize
Change magnitude,increase
Change of integrity,breakage
,breaking
Change of state,reversal
Changed by reversal,switched
Changed posture,uncurled
Changed surface,unfurled
Changes by reversal,corrects
,switches
Changes shape,flattens
Changes surface,roughens
Changes taste,sweetens
Changing integrity,decaying
Channel,transmit
Channel Island,guernsey
Channels,tideways
Chanting,intoning
Character set,alphabet
Characteristics,features
Characters,heroines
,personas
Charged,indicted
Charges,appoints
Charging,accusing
Charmed,captured
Charmer,smoothie
Charms,captures
Charts,profiles
Chasers,pursuers
Chases,pursuits
Chatted,nattered
Chatter,chitchat
Chattered,gibbered
,prattled
,twaddled
Chatterers,babblers
Chattering,clacking
,gabbling
,tattling
Chatters,maunders
,palavers
,prattles
,twaddles
Chauvinism,jingoism
Cheap-jack,huckster
Cheaply,stingily
Cheapskate,tightwad
Cheated,jockeyed
Cheater,deceiver
Checkers,draughts
Cheering,shouting
Cheers,lightens
Chemical agent,oxidiser
,oxidizer
Chemical agents,oxidants
Chemical phenomenon,exchange
Chemical reaction,reducing
Chemical substance,softener
Chemist,druggist
Cherished,precious
Chess move,castling
Chests,thoraxes
Chewing,chomping
,munching
Chewing the fat,chatting
Chicanery,jugglery
Chicken,dominick
Chickens,roosters
Chickpea,garbanzo
Chide,lambaste
Chided,lectured
Chides,lectures
Chiding,rebuking
Child molester,pederast
Chills,frissons
Chiropody,podiatry
Chirping,cheeping
Chirrups,twitters
Chiseler,swindler
Chocking up,cramming
Chopped,shredded
Chord,arpeggio
Chortled,chuckled
Chortles,chuckles
Choruses,refrains
Chose,selected
Christened,baptised
,baptized
Christens,baptises
,baptizes
Christian recluses,eremites
Christian theology,polemics
Chronology,timeline
Chuckled,chortled
Chuckles,chortles
Church,basilica
Cigar-shaped,fusiform
Cigars,cheroots
Cinch,pushover
Cinders,clinkers
Ciphers,encrypts
Circular function,cosecant
Circulates,podcasts
Circumvented,besieged
Circumvents,besieges
Cistern,cesspool
Cisterns,cesspits
Citizenry,governed
Citrus tree,mandarin
Citrus trees,kumquats
,tangelos
City district,outskirt
,precinct
City in Turkey,istanbul
Claim,arrogate
Claim agent,adjuster
Clamber,scramble
Clambered,shinnied
Clambers,shinnies
Clapping,applause
Claps,applauds
Clash,friction
Clashed,collided
Clashes,collides
Classical music,concerto
Classification,typology
Claws,pothooks
Clay sculpture,modeling
Cleaning,sweeping
Cleaning implement,squeegee
Cleansing,douching
Clergyman,reverend
Climber,clematis
Clinging,cohering
Cliques,coteries
Cliquish,snobbish
Clods,lummoxes
Clogging,impeding
Clogs,congests
Cloistered,monastic
Closed off,occluded
Closet,cupboard
,wardrobe
Closing,shutting
Clot,thrombus
Clothes,apparels
Clothes dryers,wringers
Clothing,dressing
,wearable
Cloths,textiles
Clotting,curdling
Cloud,contrail
Cloudburst,downpour
Cloudbursts,torrents
Cloudiness,overcast
Clouds,aerosols
Cloudy,nebulous
Clovers,trefoils
Clown,goofball
Cloys,surfeits
Club,bludgeon
Clumping,clopping
,clunking
Clumsy,ungainly
,unwieldy
Clunk,thumping
Clunking,clumping
Coagulation,clotting
Coal miners,colliers
Coal oil,kerosene
Coast,seashore
Coaxing,cajoling
Cobs,filberts
Cocoas,criollos
Cod,seedcase
Coddled,pampered
Coffers,caissons
Cognisable,knowable
Cohering,clinging
Coil,armature
,solenoid
Coincides,overlaps
Collaborationist,quisling
Collaborator,henchman
Collages,montages
Collapses,deflates
Collar,neckband
Collarbone,clavicle
Collected,compiled
,gathered
Collectivists,leftists
Collects,compiles
Collude,conspire
Colonists,settlers
Coloring material,dyestuff
Colossus,behemoth
Column,caryatid
,pilaster
Combated,wrestled
Combats,wrestles
Come off,unsolder
Comebacks,ripostes
Comfort,cosiness
,coziness
Comfort station,restroom
Comforted,consoled
Comforting,soothing
Comforts,consoles
Coming,arriving
Commandeers,skyjacks
Commented,kibitzed
Comments,kibitzes
Commiserated,condoled
Commiserates,condoles
Commits forever,consigns
Common persons,nobodies
Common sense,gumption
Common wormwood,absinthe
Commonly,normally
Communication system,intercom
Companion,playmate
Companions,comrades
Compared,collated
Compares,collates
Comparison,likening
Compel,obligate
Compendious,succinct
Competitor,finalist
Complained,kvetched
Complains,grizzles
,kvetches
Complaint,jeremiad
Complaisant,obliging
Completed,finished
,realised
,realized
Completely sealed,hermetic
Completes,finishes
Complexity,tapestry
Composite,syndrome
Composure,calmness
Comprehensiveness,fullness
Comprises,contains
Compulsion,coercion
Computer code,software
Computer network,intranet
Computers,websites
Con game,flimflam
Conceived,believed
,gestated
Conceives,believes
,gestates
Concerns,pertains
Concerted,conjunct
Conciliated,appeased
Conciliates,appeases
Conclusion,decision
Conclusiveness,finality
Concubine,paramour
Concurring,agreeing
Condemnation,anathema
Condemning,decrying
Conduct business,transact
Conduit,aqueduct
Confab,schmooze
Confederate soldiers,johnnies
Conferment,bestowal
Confessed,conceded
Confesses,concedes
Configuration,chunking
,topology
Confirm,reassert
,validate
Confirmation,checksum
Confiscates,impounds
Conflagration,wildfire
Conformity,honoring
Confuse,befuddle
Confusion,disarray
Confute,disprove
Congested,engorged
Conic section,parabola
Conjurer,magician
Conjuring,invoking
Connection,coupling
Connective tissue,ligament
Conned,swindled
Conning,diddling
,nobbling
Connoting,implying
Connubial,conjugal
Cons,defrauds
,swindles
Conscience,scruples
,superego
Consequential,eventful
Conservative,mossback
Considered,regarded
Consistency,solidity
Conspirators,plotters
Conspired,colluded
Conspires,colludes
Constrain,encumber
Consultants,advisers
,advisors
Consultative,advisory
Consume,squander
Consumed,ingested
Consumer,prodigal
Contain,comprise
Containing pus,purulent
Contemplative,brooding
Content word,modifier
Continuously varying,shifting
Contorting,wringing
Contraband,smuggled
Contractors,hauliers
Contravene,infringe
Contributed,conduced
Contributes,conduces
Contribution,donation
Contritely,ruefully
Contrivance,injector
Contrived,invented
Contrivers,planners
Control surface,aerofoil
Control surfaces,airfoils
Controversy,argument
Contusing,bruising
Convalescence,recovery
Convenience food,takeaway
Convenience foods,takeouts
Conventionalised,stylized
Conventionalized,stylised
Conversant,familiar
Convulsion,paroxysm
Cook out,barbecue
Cookhouses,cabooses
Cooking,braising
,poaching
,roasting
,toasting
Cooking utensils,griddles
Cookout,clambake
Cooks,roasters
Cooperation,teamwork
Coordinate,organise
Coped,grappled
Copes,grapples
Copied,imitated
Copies,imitates
Copses,spinneys
Copy,simulate
Copycat,emulator
Cordially,heartily
Corgi,pembroke
Coriander,cilantro
Corn liquors,bootlegs
Corny,bromidic
Coronas,aureoles
Corporal punishment,whacking
Corporate,embodied
Corporate executives,insiders
Corpuscle,particle
Corrected,debugged
,remedied
Corrects,remedies
Corridors,hallways
Corroborated,affirmed
Corroborates,confirms
Corrupted,depraved
Corrupting,debasing
Corrupts,depraves
,vitiates
Corsages,bouquets
Coruscated,sparkled
Coruscates,sparkles
Cosmic time,solstice
Cottage,bungalow
Cough drop,pastille
Counsel,admonish
Counseling,guidance
Counselling,advising
Counsels,pleaders
Count,numerate
Countersign,password
Country of origin,homeland
Country persons,peasants
Country-dance,longways
Coup,takeover
Coups,putsches
Courses,desserts
,raceways
Court,tribunal
Courteously,politely
Courtship,bundling
Covered,embraced
Covering material,linoleum
Covers,embraces
Cowboy,buckaroo
Cowboys,cowgirls
,cowhands
,cowherds
,punchers
,vaqueros
Cowering,huddling
Cowhands,cowpokes
Crabwise,sideways
Crack,crevasse
,faulting
,topnotch
Crack shot,marksman
Crackers,pretzels
,saltines
Crackled,crunched
Crackles,crunches
Cracks,fissures
Crafty,guileful
Cranks,grouches
Crash,clangour
Craving,appetite
Crawling,creeping
Crazed,deranged
Crazily,insanely
Crazy,demented
,unhinged
Create,organize
Creating by removal,drilling
Creating thread,spinning
Creation,founding
,remaking
Creativity,wizardry
Credit,memorial
Creeping,crawling
,sneaking
Crestfallen,deflated
Crests,coxcombs
Crevices,crannies
Cries,blubbers
,exclaims
Cringed,flinched
,recoiled
Cringes,flinches
Cringing,quailing
Crinkled,wavelike
Criterion,standard
Croaky,guttural
Crockery,dishware
Crocuses,saffrons
Crook,criminal
Crop-dusting,spraying
Cross,traverse
Crosses,jaywalks
Crossly,grumpily
Crouched,hunkered
,squatted
Crow blackbirds,grackles
Crowing,bragging
Crucifies,bedevils
Crusader,reformer
Crustacean,barnacle
Crying plaintively,bleating
Crystal,gemstone
Cuckoos,fatheads
Cuddles,snuggles
Cuddling,nuzzling
,snogging
Culinary arts,cuisines
Cultivable,tillable
Cups,chalices
Curb roofs,mansards
Curbs,controls
Curious,peculiar
Currents,riptides
Curriculum,syllabus
Cursedly,damnably
Cursing,swearing
Cursive,longhand
Curtail,restrict
Cushion,headrest
Cussed,obdurate
Cusses,gadflies
Custodial,tutelary
Custodians,curators
Customary,habitual
Cut,incision
,shearing
Cut up,mutilate
Cut-rate sale,closeout
Cut-rate sales,selloffs
Cutouts,standees
Cuts off,disrupts
Cutting out,ablation
Cyberspace,internet
Cycle rickshaws,pedicabs
Cyclists,wheelers
Dado,wainscot
Daft,crackers
Dagger,stiletto
Daggers,stickers
Daintiness,delicacy
Dairy cattle,ayrshire
,holstein
Daises,rostrums
Dampens,moistens
Dance hall,ballroom
Dance music,flamenco
Dance step,moonwalk
Dandies,gallants
Dandy,macaroni
Daredevils,hotheads
Daring,boldness
Dark-skinned,coloured
Darkened by clouds,lowering
Darling,favorite
Darts,flutters
Dashing,scooting
,scudding
Data processor,computer
Daunted,bothered
Dawdling,trifling
Dawn,cockcrow
,daybreak
Dawns,sunrises
Day,tomorrow
Daylight,eventide
Daytime,daylight
Dazzlingly beautiful,gorgeous
Dead body,roadkill
Dead reckoning,guessing
Deafening,thundery
Death,necrosis
Debilitate,enfeeble
Decapitated,beheaded
Deceased,decedent
,departed
Deceivers,cheaters
Deceiving,cozening
,deluding
Decent,becoming
,properly
Decided,oriented
Decides,measures
Decipherable,readable
Decision making,deciding
Declaiming,reciting
Declare,canonize
Declared,adjudged
Declares,adjudges
Declined,worsened
Declining,refusing
Decode,decipher
Decoration,ornament
,trimming
Decorative,cosmetic
Decorator,designer
Decrease,diminish
,slippage
Decries,condemns
Decriminalise,legalize
Decriminalize,legalise
Decryption,decoding
Dedicating,devoting
Deduced,inferred
Deduct,subtract
Deepen,compound
Defamatory,libelous
Defame,besmirch
Defamed,libelled
,smirched
Defames,slanders
,smirches
Defaming,smearing
,sullying
Defeat,overcome
Defeated,overcame
Defeats,shutouts
Defender,guardian
Defense,apologia
Defensive structure,fortress
Defensive structures,outworks
Deficit,shortage
Defines,delimits
Deformity,clubfoot
Deices,defrosts
Deity,divinity
Deletion,omission
Deliberate,measured
Deliberation,weighing
Delighted,revelled
Delighting,pleasing
Delirium,hysteria
Delivered a sermon,preached
Deliveries,airdrops
Delivers a sermon,preaches
Delivers the goods,succeeds
Delivery,bringing
Delphinium,larkspur
Deluded,deceived
Deludes,deceives
Deluxe,princely
Demand,exaction
Demands,requires
Demeaning,humbling
Demigod,superman
Democracy,republic
Democrat,populist
Demonstrably,provably
Demote,relegate
Denied,withheld
Denigrate,belittle
Dental care,brushing
Dented,crumpled
Dentition,teething
Deny,withhold
Deny oneself,abnegate
Department store,emporium
Departures,takeoffs
Dependable,reliable
Dependent on chance,aleatory
Depicts,portrays
Deplorably,woefully
Deporting,behaving
Deports,flusters
Deposit,alluvium
,sediment
Depositories,archives
Depot,terminal
,terminus
Depress,dispirit
Depressed,dejected
Deprived,bereaved
,divested
,stripped
Deprived of freedom,detained
,interned
Deprives,bereaves
Depute,delegate
Deriving,deducing
Descent,nosedive
Described,reported
Deserter,apostate
,recreant
,renegade
,turncoat
Deserving,meriting
Deserving a curse,damnable
Design,contrive
Desists,abstains
Desperately,urgently
Despoils,ransacks
Despot,autocrat
Destiny,doomsday
Destitute,indigent
Detect,discover
Detecting,noticing
Detection,spotting
Detects,observes
Deteriorated,devolved
Deteriorates,devolves
Determiner,clincher
Determines,refracts
Determining,counting
Detonated,exploded
Detonates,explodes
Detractors,knockers
Detrimental,damaging
Developed,acquired
Developing,evolving
,pupating
Development,progress
Develops,acquires
Deviant,aberrant
Devilish,diabolic
Devote,dedicate
Diabolical,devilish
Diacritical marks,cedillas
Diagnostic tests,biopsies
Diaries,journals
Dickers,bargains
Died,perished
Dies,deceases
,perishes
Difficult to handle,ticklish
Difficulties,pitfalls
,problems
,rattraps
,troubles
Diffuse,permeate
Diffused,pervaded
Diffuses,pervades
Dignity,gravitas
Digression,excursus
Dilates,distends
Dilettantes,dabblers
Dilution,thinning
Diminish,decrease
Diminished,lessened
,vitiated
,weakened
Dinghies,rowboats
Dingy,begrimed
Dipped,swayback
Dipping,dabbling
Dipterous insect,mosquito
Directed,operated
Directors,managers
Directs,operates
Dirge,threnody
Dirges,requiems
Disability,handicap
Disadvantaged,deprived
Disaffect,alienate
Disagreed,differed
Disagreement,disunity
Disagrees,dissents
Disappeared,absented
,vanished
Disappears,vanishes
Disappointed,thwarted
Disaster,calamity
Discards,disposes
Discharge,eruption
Discharges,leakages
Disciplinarian,martinet
Discomfited,defeated
Disconnect,uncouple
Disconnected,staccato
Discouraged,deterred
Discourses,contexts
Discovered,detected
,observed
Discoverer,inventor
Discrepancies,variants
Discretion,prudence
Discrimination,nepotism
Discs,platters
Disdain,contempt
Disdaining,spurning
Disdains,despises
Disembodied spirits,banshees
Disentangled,loosened
,ravelled
Disentangles,unsnarls
Disfiguring,defacing
Disgrace,dishonor
Dishcloths,dishrags
Dishevelling,tousling
Dishing the dirt,bruiting
Disinherited,disowned
Disinterring,exhuming
Disjointed,divorced
Disjoints,divorces
Diskettes,floppies
Dislocating,splaying
Dismally,drearily
Dismiss from work,downsize
Dismounted,unhorsed
Dismounts,unhorses
Dispensers,inhalers
Disperses,scatters
Display cases,vitrines
Displays,exhibits
Disposed,prepared
Disposes,discards
Dispossessed,roofless
Dispossession,eviction
Disproved,confuted
Disproves,confutes
Disputes,quarrels
Disregarding,flouting
,ignoring
Disruptive,troubled
Dissenter,objector
Dissimulation,cheating
Dissipated,degraded
Dissolves,disbands
Distance,wingspan
Distending,dilating
Distil,condense
Distilled,purified
Distills,purifies
Distinction,eminence
Distinguishes,discerns
Distorted,deformed
Distorting,garbling
Distribute,dispense
Disused,obsolete
Divests,defrocks
,unfrocks
Divide,dissever
Divisive,factious
Divorce,disjoint
Doings,behavior
Doll,golliwog
Doltishly,stupidly
Dolts,dullards
,pillocks
Domestic sheep,cotswold
Dominates,prevails
Donnish,pedantic
Doodle,scrabble
Dooms,destines
Doormat,weakling
Dope,locoweed
Dorks,schmucks
Doses,lozenges
Dotage,senility
Dotted,speckled
,stippled
Double reeds,bassoons
Double stars,binaries
Double vision,diplopia
Double-magnum,jeroboam
Doubters,sceptics
,skeptics
Down pat,mastered
Downer,sedative
Dozens,lashings
Dozy,drowsing
Drainpipes,culverts
Dramas,comedies
Dramatic,striking
Drapes,curtains
Draughts,checkers
Draw,describe
Drawn,careworn
Dreadfully,horribly
Dream,stargaze
Drearily,dismally
Drenching,swamping
Dress shop,boutique
Dress suit,tailcoat
Dressing,toilette
Dribbled,trickled
Dribbles,trickles
Drifters,vagrants
Drifting,floating
,straying
Drifts,drumlins
Drinkable,beverage
Drinkers,guzzlers
Drinking,fuddling
,imbibing
Drinking vessels,tankards
Driver,coachman
,teamster
Drivers,wagoners
Driving,motoring
Driving force,firewall
Drone,monotone
Drops,driblets
,plummets
Dross,impurity
Drover,herdsman
Drown,submerge
Drudgery,plodding
Drudging,laboring
Drugging,sedation
Drugstore,pharmacy
Drumming up,rallying
Drums,timbrels
Drunken,bibulous
Dubious,doubtful
Dugouts,foxholes
Dumbly,obtusely
Dunce,bonehead
,lunkhead
Dusk,gloaming
,twilight
Dwells,consists
Dying,croaking
,expiring
Dynamics,kinetics
Each year,annually
Earned,garnered
Earnings,dividend
Earthenware,majolica
Earthquakes,temblors
Earths,moraines
Easing,allaying
Eating apple,cortland
,jonathan
Eating disorder,anorexia
Eating into,rankling
Eccentrics,oddballs
Echinoderm,starfish
Economic condition,shakeout
Edge,roadside
Edge tools,pickaxes
Edges,waysides
Edible fat,marbling
Edifice,building
Education,pedagogy
Effete,decadent
Effulgence,radiance
Effusion,outburst
Effusive,burbling
Ejected,ovulated
Ejects,ovulates
Elaborate,detailed
Elaborates,expounds
Elation,euphoria
Elbow grease,exertion
Elders,doyennes
Electric motors,starters
Electrician,linesman
Electrodes,cathodes
Elevation,altitude
Emaciate,macerate
Emanation,emission
Emancipate,liberate
Emancipates,manumits
Embarkation,boarding
Embarrassing,abashing
Embeds,implants
Embezzle,peculate
Embitter,acerbate
Emblem,colophon
,heraldry
Emblematic,symbolic
Emboldens,heartens
Embrocation,liniment
Emotional person,spitfire
Emotionally upset,unstrung
Emphasized,stressed
Emphasizes,stresses
Empty tomb,cenotaph
Emptying,drainage
Emulator,imitator
Emulators,copycats
Emulsifier,lecithin
Encampment,campsite
Encirclement,blockade
Encircling,skirting
Enclosed,enfolded
Encloses,envelops
Encounter,skirmish
Encrypt,encipher
Encrypted,ciphered
Encryption,encoding
End,epilogue
Endanger,threaten
Endearing,adorable
Endearingly,adorably
Endocrine gland,prostate
Endocrine glands,thyroids
Endocrines,hormones
Endowed,invested
Endurance contest,marathon
Endured,suffered
,survived
Endures,survives
Energiser,animator
Engrave,inscribe
Enhance,heighten
Enigmatic,puzzling
Enlightening,edifying
Enlisted persons,soldiers
Enough,adequate
Enquiry,question
Enrolling,drafting
Enrols,recruits
Entangled,enmeshed
Entangles,enmeshes
Enterprise,business
,endeavor
Enthralled,beguiled
Enthroning,crowning
Enthusiast,partisan
Enthusiasts,fanatics
Entire systems,shebangs
Entirety,totality
Entrance,hatchway
Entrapped,ensnared
Entraps,ensnares
Enumerated,itemised
,itemized
Enumerates,itemises
,itemizes
Enveloped,enclosed
Envelops,encloses
Envisaged,imagined
Envisages,imagines
Epic poem,rhapsody
Epicures,gourmets
Epidermises,cuticles
Epitomised,typified
Epitomises,typifies
Epoch in Tertiary,pliocene
Equalisation,leveling
Equestrian,horseman
Equestrian sport,dressage
Equivalent words,synonyms
Errors,mistakes
Erst,formerly
Escapes,getaways
Escort,outrider
Espousing,adopting
Essential amino acid,arginine
Established,launched
Establishes,launches
Esteems,respects
Ester,urethane
Etched,engraved
Etching,aquatint
Eternal,unending
Eternity,infinity
Ethics,hedonism
,morality
Ethnic,cultural
Evacuation,emptying
Evaluated,assessed
Evaluates,assesses
Evening star,hesperus
Everyday,workaday
Evil,iniquity
,villainy
Evil spirits,vampires
Evilly,wickedly
Evoked,elicited
Evolves,develops
Ewers,creamers
Exaggerate,overdraw
Exaggerated,overdone
Exalted,extolled
,rarefied
Examination,scrutiny
Examined,analysed
,analyzed
Examined by touch,fingered
Examines,analyses
,analyzes
Example,specimen
,template
Excepted,demurred
,excluded
Excepts,excludes
Excerpt,analects
Excessively agitated,frenetic
Exchequer,treasury
Excised,expunged
Excises,expunges
Excluded,excepted
Excluding,omitting
Excoriation,abrasion
Execrable,wretched
Executable,feasible
Executes,fulfills
Executioner,headsman
Exemption,impunity
Exercises,workouts
Exerting,wielding
Exhausted,fatigued
,frazzled
,tuckered
Exhausting,draining
Exhaustive,thorough
Exhausts,depletes
,frazzles
Exhibit,brandish
Exhibits,displays
Exhume,disinter
Exonerated,absolved
Exorbitant,usurious
Exotic dancer,stripper
Expand,flourish
Expatriates,refugees
Expectation,prospect
Experience,flashing
,reminder
Explanation,deriving
Explode,detonate
Explosive compound,dynamite
Explosive units,megatons
Exports,smuggles
Expose,muckrake
Express,quantify
Expressed,conveyed
Expressed emotion,lamented
Expressing,evincing
,uttering
Expressing joy,laughing
Expressway,autobahn
,motorway
Expressways,freeways
,thruways
Expulsion,riddance
Expunging,excising
Extending,covering
Extends,broadens
Extent,coverage
,frontage
Extenuate,mitigate
Extirpation,excision
Extolling,exalting
Extract,infusion
Extramarital sex,adultery
Extremely pleasing,fabulous
Extremely scanty,exiguous
Extricate,untangle
Exultant,jubilant
Eye disease,cataract
,glaucoma
Eye-popping,dazzling
Eyeglasses,bifocals
,monocles
Face,confront
Face cloths,washrags
Face-off,showdown
Facial expression,emoticon
Facial hair,mustache
Factious,divisive
Faculty member,academic
Fade away,dissolve
Faded,bleached
Fail,miscarry
Failing,weakness
Failure,downfall
Fain,disposed
Fair to middling,passable
Fairly,passably
Faith,religion
Faithfully,reliably
Falling loosely,flopping
Falls,descends
False witness,perjurer
Falsification,disproof
Faltered,stumbled
Falters,stammers
,stumbles
Family line,kinsfolk
Family lines,kinfolks
Famishing,starving
Famous,renowned
Fanaticism,zealotry
Fancy,envision
,illusion
Fancywork,fagoting
,smocking
Fanned out,diffused
Fans,devotees
,groupies
Fans out,diffuses
Fantastic,wondrous
Farm machine,haymaker
,thrasher
,thresher
Farm worker,milkmaid
Farming,ranching
Fascinate,intrigue
,transfix
Fastening,doweling
,earthing
Fastest,quickest
Fatal accident,casualty
Faucet,stopcock
Faze,unsettle
Fazed,unnerved
Fazes,unnerves
Fear,timidity
Fearing,dreading
Fearless,unafraid
Feasible,workable
Feasts,banquets
Feather,scapular
Fedoras,homburgs
,stetsons
Feed back,resubmit
Feedbags,nosebags
Feeding,suckling
Feigns,pretends
Felled,poleaxed
Fellow feeling,sympathy
Fells,poleaxes
Felony,burglary
Female aristocrats,czarinas
Female offspring,daughter
Fence,hedgerow
Ferociously,fiercely
Ferocity,wildness
Fertile,prolific
Festival,carnival
Festival of Lights,hanukkah
Fetter bones,pasterns
Fettered,shackled
Feudal lord,seigneur
,seignior
Fiber bundle,fascicle
Fiberboard,masonite
Field events,javelins
Field game,football
,lacrosse
Field of study,theology
Fiend,demoniac
Fiendish,infernal
Fierce,vehement
Fierceness,ferocity
Fighter,kamikaze
Fighting,opposing
Figure of speech,metaphor
Filched,pilfered
Filches,purloins
File,register
Filled to capacity,brimming
Filming over,blurring
Filter,strainer
Financial condition,solvency
Financial gain,winnings
Finish,complete
,standoff
Fire,smoulder
Firearms,shotguns
Firework,sparkler
Firmly,securely
Fish tank,aquarium
Fishing,trawling
Fishing boats,trawlers
Fishnets,dragnets
Fissures,crevices
Fit,dovetail
Fitted out,equipped
Fix firmly,ensconce
Fixed,fastened
,repaired
Fixed up,arranged
Fixed-point part,mantissa
Fixes up,arranges
Fixing,securing
Fixing agent,fixative
Flag officers,admirals
Flag-waver,jingoist
Flailed,thrashed
Flails,thrashes
Flap,coattail
,codpiece
Flapjacks,hotcakes
,pancakes
Flaps,leaflets
Flashed,twinkled
Flashes,twinkles
Flashing,winkling
Flashy,gimcrack
Flasks,canteens
Flat solid,membrane
Flat-hat,hedgehop
Flattered,adulated
,kowtowed
,truckled
Flatterer,adulator
Flattering,toadying
Flatters,adulates
,truckles
Fleas,chiggers
Fledgling,newcomer
Fleet,flotilla
Fleshed out,fattened
Flights,flypasts
Flip,somerset
Flirting,dallying
Floating,drifting
Floats,pontoons
Flogging,slashing
,whipping
Flood,overflow
Floozies,hustlers
Floppy,diskette
Flow,backwash
Flowers,blossoms
Flows,effluxes
,influxes
Flubbing,spoiling
Flues,chimneys
Flushed,reddened
,suffused
Flushes,suffuses
Flute player,flautist
Flutes,piccolos
Fluttering,flapping
Flutters,flickers
Flux units,maxwells
Flyover,overpass
Foaming,bubbling
Foamy,frothing
Foe,besieger
Fold,pleating
Folders,booklets
Folk dancing,hornpipe
Follow,postdate
Following out,adhering
Fomented,agitated
Foments,agitates
Fondled,caressed
Fondles,caresses
Fondly,lovingly
Font,typeface
Food,nutrient
Food poisoning,botulism
Food product,roughage
,starches
Foolhardy,reckless
Foolishly,unwisely
Foot pedals,treadles
Football field,gridiron
Football players,tacklers
Footwear,overshoe
Forbearance,patience
Forbid,disallow
,prohibit
Force,momentum
,pressure
Forced,impelled
Forced back,repelled
Forcing out,ejection
Forcing to leave,deposing
Foregoes,precedes
Foregone,preceded
Foreskins,prepuces
Forestalls,prevents
Foretelling,prophecy
Forewords,prefaces
Forgets,unlearns
Forgot,unlearnt
Forked,branched
Form of address,fraulein
,senorita
Formal exposition,treatise
Forswearing,forgoing
Forswears,retracts
Fort,garrison
Forthrightly,squarely
Fortified wine,muscatel
Fortified wines,sherries
Fortnightly,biweekly
Fortuitous,uncaused
Fortunetellers,palmists
Forwarding,referral
Fossilised,ossified
Fosters,furthers
Fouled,polluted
Fouls,pollutes
Founding,creation
Fourth parts,quarters
Fragment,brickbat
,scraping
Frailty,debility
Frankly,candidly
,honestly
Fraud,impostor
Free somebody,disabuse
Free weight,dumbbell
Free weights,barbells
Freed of lice,deloused
Frees of lice,delouses
Freight cars,flatbeds
French bread,baguette
French general,napoleon
French inventor,jacquard
Frenzy,delirium
Frequency,infrared
Frequently,ofttimes
Freshwater bream,bluegill
Fricative consonant,sibilant
Fridges,freezers
Friedcakes,crullers
Frightened,panicked
Frightful,horrible
Frigidly,frostily
Frolicked,cavorted
Front,forepart
Front rooms,parlours
Front tooth,anterior
Frostily,frigidly
Frowning,scowling
Frowzy,slovenly
Frozen dessert,lollipop
Frozen desserts,parfaits
,sherbets
Frugal,stinting
Fruit drink,lemonade
Fruit drinks,limeades
Fruit sugar,fructose
Fruitcake,crackpot
Frustrated,scotched
Frustrates,scotches
Frying pans,skillets
Fulmination,diatribe
Fumbling,bungling
Function,operator
Function words,pronouns
Functionary,official
Fund,bankroll
Funds,finances
Fungal infection,ringworm
Funniness,drollery
Funny,mirthful
Funny farm,madhouse
,nuthouse
Furthermore,moreover
Furtive,stealthy
Fussing,fretting
Futile,bootless
Gable,pediment
Gag laws,clotures
Gala,jamboree
Gallantry,valiance
Galleys,triremes
Galoshes,gumshoes
Galvanised,startled
Galvanises,startles
Gaping,goggling
Garages,carports
Garbage truck,dustcart
Garbles,distorts
Garden rockets,arugulas
Gastric mills,gizzards
Gate,turnpike
Gaudily,garishly
Gave birth,farrowed
Gave out,radiated
Gave suck,lactated
Gear,cogwheel
Gears up,prepares
Gemstone,cabochon
Genetic,familial
Genetics,genomics
Genitals,privates
Genius,einstein
Geniuses,hotshots
Germinated,sprouted
Gestate,conceive
Gets around,bypasses
Gets down,swallows
Gets off,deplanes
Gets something,receives
Getting into,entering
Gewgaws,trinkets
Ghastly,gruesome
Ghostly,spectral
Ghosts,specters
Gibberish,babbling
Gifted,talented
Giggled,tittered
Gimcrack,trumpery
Gin,hollands
Gives out,radiates
Gives suck,lactates
Gives up,abandons
,forfeits
Giving back,repaying
Giving confidence,assuring
Giving out,emitting
Gladdens,overjoys
Glade,clearing
Glared,glowered
Glaring,flagrant
Gleam,lambency
Gleams,glimmers
Gleans,harvests
Glee,hilarity
Gleefully,joyously
Glinting,aglitter
,glancing
,glittery
Glitz,loudness
Glumly,sullenly
Gluts,engorges
,overeats
Glutted,overfull
Glutton,gourmand
Gluttony,rapacity
Go along,continue
Gob,seafarer
Gobs,mariners
Godly,reverent
Goes against,violates
Goes bad,misfires
Goes down,cascades
Goes off,absconds
Gold rushes,godsends
Golden oak mushroom,shiitake
Gone,deceased
Gone ashore,debarked
Gone back,recurred
Gone bad,misfired
Gone down,cascaded
Good example,exemplar
Good persons,mensches
Goodbyes,cheerios
Goose grass,cleavers
Gorging,glutting
Gossip,causerie
Got around,bypassed
Got off,deplaned
Got something,received
Got temporarily,borrowed
Gouged,extorted
Gourmands,gluttons
Gourmets,epicures
Govern,regulate
Governors,viceroys
Grace,decorate
,goodwill
Gracelessly,woodenly
Gracing,adorning
Grains,granules
Gramophone,victrola
Grandiloquence,rhetoric
Grant,awarding
Grants,forgives
Grape sugar,dextrose
Grasp,tentacle
Grasped,intuited
Grasslands,savannas
Grateful,thankful
Grave,grievous
Graven,sculpted
Graveyard,cemetery
Grazing,browsing
Grazing lands,pastures
Great apes,gorillas
Great circle,ecliptic
Great circles,equators
Greatest,sterling
Greedy,covetous
Green beans,haricots
Green-eyed monster,jealousy
Greenback,banknote
Greenhouse,orangery
Greeting,saluting
Gregariously,sociably
Greyhounds,whippets
Grilling,broiling
Grills,hibachis
Grinding,gnashing
Grinding away,swotting
Grinds,travails
Grip,clutches
Gritty,granular
Grooming,primping
,training
Grounders,choppers
Grounds,backyard
,evidence
Group discussion,colloquy
,pretrial
Groveling,cringing
Groves,orchards
Growing,ontogeny
Growing by addition,accruing
Gruel,loblolly
Guarantee,warranty
Guaranteeing,ensuring
Guardian,defender
Guardianship,tutelage
Guessed,reckoned
Guesses,supposes
Guessing game,charades
Guests,invitees
Guidance,cynosure
Guide,cicerone
,maneuver
Guiding,steering
Guiltless,innocent
Guise,pretence
Guitars,ukuleles
Gulping,quaffing
Gum resin,benjamin
Gumming,mumbling
Gun,ordnance
Gunfight,shootout
Gunfire,enfilade
Guns,firearms
Guts,backbone
Guzzling,swilling
Gymnasts,tumblers
Haberdasher,clothier
Haemophiliacs,bleeders
Haemorrhage,bleeding
Hails,acclaims
Hairdo,coiffure
Half step,semitone
Half-yearly,biannual
Hall,anteroom
Halogen,astatine
Halting,crippled
Hammocks,hillocks
Hampers,shackles
Handcuffs,manacles
Handfuls,fistfuls
Handicapped,disabled
Handicapped person,amnesiac
Handicapped persons,amnesics
,aphasics
Handkerchief,bandanna
Handling,fielding
,treating
Handrail,banister
Hanging,dangling
Hangs,suspends
Happily,blithely
Harassed,pestered
Harbors,seaports
Hard as granite,rocklike
Hardened,annealed
Hardly,scarcely
Hardship,asperity
Hardy,stalwart
Harem,seraglio
Harks,hearkens
Harmonised,accorded
Harpies,hellcats
Harried,harassed
Harvesting,gleaning
Hasten,expedite
Hatchet,tomahawk
Hated,despised
,detested
Hatred,misogamy
,misogyny
Hats,chapeaus
Hatter,milliner
Hauling,dragging
,trucking
Haunted,obsessed
Haunts,hangouts
,obsesses
Hawkers,peddlers
Hayrick,haystack
Hayricks,haycocks
Haystacks,hayricks
Hazarded,ventured
Hazards,ventures
Head register,falsetto
Headache,migraine
Headdresses,topknots
Headphone,earpiece
Headscarf,babushka
Health care,medicaid
Hearing,retrying
Hearing loss,deafness
Hearten,embolden
Heartiness,dynamism
Heat content,enthalpy
Heated,calcined
Heathens,infidels
Heats,calcines
Heavens,empyrean
Heavy-handed,bumbling
Hectic,feverish
Heightened,enhanced
Heightens,enhances
Heisting,burgling
Held back within,retained
Held out,resisted
Helmsman,coxswain
Helots,villeins
Herbicide,paraquat
Heresy,arianism
Herons,bitterns
Hesitation,wavering
Hessian,jackboot
Hicks,bumpkins
,hayseeds
Hide,goatskin
Hideously,horridly
Hides,conceals
Hiding place,hideaway
Hiding places,hideouts
High-handed,cavalier
Highboys,tallboys
Higher-up,superior
Hindering,clogging
Hippies,hipsters
Hired hands,hostlers
Histories,accounts
Hit the books,memorise
,memorize
Hitchhiking,thumbing
Hitching,hobbling
Hitting,grounder
,reaching
Hoarded wealth,treasure
Hobby,sideline
Hodgepodge,mishmash
,oddments
Hodgepodges,melanges
Hokum,nonsense
Hold back,restrain
Holders,oarlocks
,rowlocks
Holding device,pullback
Holding devices,tiebacks
Holding up,delaying
Holdups,stickups
Holiday,vacation
Holiness,sanctity
Hollow,wormhole
Hollows,potholes
Home,domicile
,dwelling
Home grounds,habitats
Home guard,yeomanry
Homesteader,squatter
Honeymooner,newlywed
Honeys,dearests
Honor,accolade
Honored,esteemed
Honoree,laureate
Hoodwinks,beguiles
Hoofed mammal,ungulate
Hooked,aquiline
,gazumped
Horizons,skylines
Horizontal surface,flooring
,platform
Horse chestnuts,buckeyes
Horse-drawn vehicle,carriage
Hosiery,stocking
Hot up,overheat
Hot weather,scorcher
Hotels,fleabags
Hotheaded,choleric
Hotly,heatedly
Households,families
Housing,binnacle
Howled,ululated
Howls,ululates
Hubbies,husbands
Hubbub,brouhaha
Huddling,cowering
Huffing,snorting
Human death,fatality
Humanoids,androids
Humdrum,monotony
Humors,cartoons
Hunched,stooping
Hunters,foragers
Hunting,coursing
Hunting dogs,terriers
Hurlers,pitchers
Hurried,hastened
Huskily,hoarsely
Hustler,slattern
Hustlers,floozies
Huts,shanties
Hydrant,fireplug
Hydrocortisone,cortisol
Hymn,canticle
,doxology
Hymns,chorales
Hype,ballyhoo
Hyperbolic,inflated
Hypersensitive,allergic
Hypocrite,tartuffe
ICE,outboard
Ice masses,glaciers
Ideal,nonesuch
Identical,selfsame
Identify,typecast
Idiom,parlance
Idioms,dialects
Idiot,imbecile
Idle,baseless
,stagnate
Idler,layabout
Idolises,worships
Igneous rock,porphyry
Ignominious,shameful
Ignore,discount
Ignored,unheeded
Ignoring,snubbing
Ill-sorted,unsuited
Illegitimate,outlawed
Illiterate,ignorant
Illumination,darkness
,lighting
Illumination units,lamberts
Image,sonogram
Images,pictures
Imaginary creatures,monsters
,unicorns
Imaginary place,atlantis
,lilliput
Imagination,dreaming
,resource
Imagine,envisage
Imbiber,carouser
Imbibing,drinking
Imitated,emulated
,mimicked
Imitates,emulates
Immaculate,spotless
Immensity,vastness
Immersing,plunging
Immobilize,paralyse
,paralyze
Impair,deflower
Impasse,deadlock
Impede,obstruct
Impeded,hindered
Impending,imminent
Imperturbability,coolness
Impetuous,tearaway
Implanted,embedded
Implemented,enforced
Implements,enforces
Implosion therapy,flooding
Important person,nepotist
Importuned,insisted
Imposes,inflicts
Imposing,baronial
Impresses,ingrains
Imprisoned,confined
Imprisoning,immuring
Improbable,unlikely
Improving,amending
Impudent,insolent
Impulses,caprices
Inadequacy,scarcity
Incapacitated,helpless
Incapacitates,disables
Incendiaries,firebugs
Incendiary,arsonist
Incensed,outraged
Incident,sideshow
Incipient,inchoate
Inclination,tendency
,undertow
Increase,addition
Increment,widening
Incubators,brooders
Indecent,unseemly
,untoward
Indefatigable,tireless
Indelicacy,ribaldry
Indicates,bespeaks
Indicating,pointing
Indicator,tidemark
Indicators,pointers
Indolence,laziness
Indoor garden,hothouse
Indulged,wallowed
Indulging,humoring
Industrious,untiring
Inept,feckless
Inerrant,unerring
Inexperienced sailor,landsman
Infancy,babyhood
Infant,godchild
,nursling
Infantile,childish
Infantryman,fusilier
Infants,papooses
Infatuated,enamored
Inferiority,backseat
Inferno,hellhole
Infests,overruns
Infidels,heathens
Infinity,eternity
Infirm,decrepit
Infirmary,hospital
Inflammatory disease,pleurisy
Inflection,paradigm
Inflows,inrushes
Influence,militate
Information,stimulus
Informer,betrayer
,squealer
Ingested,consumed
Ingests,consumes
Inhabitants,denizens
,dwellers
Inhaling,sniffing
Inherent,integral
Inherent aptitude,instinct
Inhibit,suppress
Inhibits,conquers
Inject,mainline
Injustice,inequity
Inkstands,inkwells
Inkwell,inkstand
Inn,hostelry
Innards,entrails
Inner,internal
Innkeeper,boniface
Innovative,advanced
Inorganic compounds,carbides
Inquired,wondered
Inquiries,inquests
Inscribes,engraves
Inserts,instills
Insignia,caduceus
Insinuation,innuendo
Insolence,chutzpah
Insolent,impudent
Inspection,checkout
Inspiration,afflatus
Inspired,animated
Inspires,animates
,enlivens
Installation,facility
Instructing,teaching
Instructive,didactic
Instructors,teachers
Instrumentalist,musician
Insulting,scornful
Integers,divisors
Integral,inherent
Intellectual,rational
Intelligentsia,literati
Intensified,deepened
Intensify,escalate
,redouble
Intent,absorbed
Intercessor,mediator
Interchange,dealings
Interfering,meddling
Interim,meantime
Interlaced,latticed
Interloper,intruder
Intermingling,blending
Intern,houseman
Interpret,construe
Interruption,heckling
Intimate apparel,lingerie
Intimidating,daunting
Intimidation,bullying
Intonation,singsong
Intoning,chanting
Intoxicants,alcohols
Intoxicated,uplifted
Introduce,acquaint
,innovate
Introduced,inserted
Introduction,preamble
,prologue
Intrude,trespass
Intrusion,invasion
Invalidated,annulled
Invariability,evenness
Investigation,analysis
,research
Investigator,examiner
Investing,endowing
,leverage
Invoked,conjured
Invokes,conjures
Involvement,interest
Iotas,smidgens
Iron ore,hematite
Ironies,sarcasms
Irrationality,unreason
Irritable,petulant
Irritating,annoying
Island in Gulf,principe
Isolated,detached
Issues,egresses
Issuing,emerging
Jack salmons,walleyes
Jackboots,hessians
Jaguars,panthers
Jail,bastille
,hoosegow
,imprison
Jailbreak,breakout
Jailers,turnkeys
Jails,slammers
Jamb,doorpost
Jawbone,mandible
Jazz,malarkey
Jeering,scoffing
Jells,congeals
Jesting,quipping
Jet engine,turbofan
Jets,spritzes
Jeweled,sequined
,spangled
Jewelry,necklace
Jewels,diamonds
Jiffies,instants
Jilted,rejected
Jinrikisha,rickshaw
Jocks,athletes
Jogging,rambling
Join,unionise
,unionize
Joints,fetlocks
Jostling,elbowing
Journeyers,pilgrims
Jubilant,exultant
,exulting
Judge,estimate
Judges,arbiters
Jumping,boggling
,bounding
Junco,snowbird
Junction,splicing
Juncture,occasion
Junk,detritus
Justifies,explains
,warrants
Juvenile persons,preteens
Kale,collards
Keen,incisive
,piercing
Keep,maintain
Keeps apart,isolates
Keeps up,sustains
Keepsake,souvenir
Kennel,doghouse
Kicked upstairs,elevated
,ennobled
Kicking upstairs,favoring
Kicks upstairs,elevates
,ennobles
Kidnapped,abducted
Kidnapper,abductor
Killed unlawfully,murdered
Killer,poisoner
,regicide
Kinking up,frizzing
Kiss,osculate
Kisses,smooches
Kitchen appliance,hotplate
Kitchen utensil,cookware
,squeezer
Kits,layettes
Knapsack,backpack
Kneecaps,patellas
Knickers,breeches
Knock-down,powerful
Knoll,molehill
Knolls,anthills
,hammocks
,hummocks
Knotty,baffling
Labored,strained
Laboring,drudging
Laced,entwined
Laces,entwines
Lacking subtlety,unsubtle
Laggards,dawdlers
,trailers
Lain,sprawled
Lampoon,satirise
,satirize
Land areas,acreages
Landed estate,freehold
,hacienda
Landed estates,baronies
Lanky,gangling
Lapsed,backslid
Large-minded,tolerant
Lashing,flogging
Lassitude,lethargy
Lately,recently
Lather,soapsuds
Laudatory,praising
Laugh,convulse
Laughs,snickers
Launchers,bazookas
Lavatory,washroom
Law officer,marshall
Law officers,marshals
,sheriffs
Lawfulness,legality
Lawgiver,lawmaker
Lawless,anarchic
Lawmaker,lawgiver
Lawyer,attorney
Laying,spawning
Laying away,stashing
Laying bare,denuding
Lazy,indolent
,slothful
Leaden,weighted
Leading,starring
Leading light,luminary
Leakages,outflows
Leanness,exiguity
Learned,lettered
Learned person,polymath
Learned profession,medicine
Learning disorder,dyslexia
Leave of absence,furlough
Leek,scallion
Left-handed pitcher,southpaw
Leftovers,remnants
Legacies,bequests
Legal guardians,trustees
Legal transfers,liveries
Legalize,monetise
,monetize
Legally valid,rightful
Legislative acts,statutes
Legitimately,lawfully
Length,diameter
Lengthy,extended
Lens maker,optician
Lesion,tubercle
Lets go,releases
Letters,missives
Letting,allowing
Lettuces,romaines
Libber,feminist
Libertines,rounders
Liberty,autonomy
Life science,eugenics
Lifted,upraised
Lifting device,elevator
Light,illumine
Light-minded,flippant
Lightheaded,swooning
Lightning bug,glowworm
Likening,equating
Lilac,lavender
Lilting,tripping
Limbo,oblivion
Limbs,flippers
,forearms
Linden tree,basswood
Line,boundary
,railroad
Lineage,ancestry
Lines,railways
Linger,lollygag
Lingered,loitered
Lingerer,loiterer
Lingering,tarrying
Liquidator,murderer
Listeners,auditors
Literary composition,dialogue
Literary study,classics
Live,populate
Live wires,sharpies
Lived,encamped
,occupied
Lives,inhabits
,occupies
Lives together,cohabits
Living quarters,diggings
,lodgings
Load line,plimsoll
Loan office,pawnshop
Loathed,abhorred
Local anesthetic,procaine
Local area network,ethernet
Locate,pinpoint
Lodgers,boarders
Lofty,towering
Loitered,lingered
Loiterer,lingerer
Loitering,prowling
Lollipop,popsicle
Lone,solitary
Long dozen,thirteen
Longing,yearning
Looked,appeared
Looked into,explored
Looking,sounding
Looking out,bewaring
Lookout,sentinel
Lookouts,sentries
Looks into,explores
Looks over carefully,inspects
Loonies,nutcases
Loop knots,bowlines
Loops,grommets
Loose,informal
Looseness,diarrhea
Loosens,unscrews
Looted,pillaged
Lopping,severing
Losses,defaults
Lotteries,tombolas
Loud and resounding,plangent
Loudspeaker,bullhorn
Loudspeakers,tweeters
Lousy,stinking
Love,devotion
Ludicrous,farcical
Lump,swelling
Lurches,staggers
Lurid,shocking
Luster,splendor
Lustful,prurient
Luxuriousness,opulence
Machinist,mechanic
Made a face,grimaced
Made over,reworked
Made steady,becalmed
Made unhappy,saddened
Made water,urinated
Magic,witching
Magician,conjurer
Magnified,enlarged
Magnifies,enlarges
Main roads,highways
Make fun,ridicule
Make known,announce
Make longer,lengthen
Make-peace,appeaser
Makes a face,grimaces
Makes happy,wassails
Makes merry,roisters
Makes noise,clatters
Makes water,urinates
Makeup,eyeliner
,lipstick
Makeups,mascaras
Making,devising
Making known,briefing
Making less intense,blunting
Making noise,blasting
,jangling
,jingling
,sizzling
Making uniform,kneading
Making water,puddling
Malady,sickness
Male aristocrat,nobleman
Male horse,stallion
Malicious gossips,scandals
Malingering,skulking
Malocclusion,overbite
Mammoth,gigantic
Man-eater,cannibal
Manacle,handcuff
Manager,director
Managers,handlers
Mandarins,satsumas
Mandibles,jawbones
Manic,frenzied
Manifestation,epiphany
Manipulated,massaged
Manipulates,massages
Manliness,virility
Mannequins,manikins
Manner,rudeness
Manners,fashions
Manual labor,handling
,planking
Manufacture,industry
Manufacturer,producer
Mapping,function
Maritime,nautical
Market,monopoly
Marking,striping
Marks,demerits
Marooned,stranded
Marquee,pavilion
Marred,impaired
Marriage offer,proposal
Married person,bigamist
Marrow squash,zucchini
Marsh marigolds,cowslips
Marsh plants,cattails
Marsupial,kangaroo
Marsupials,opossums
Masculinity,machismo
Master,overlord
,surmount
Master copy,original
Masterful,virtuoso
Masters,maestros
Matched,equalled
,rivalled
Matchless,peerless
Matrimony,marriage
Maturation,ripening
Maybe,possibly
Meadow,hayfield
Meandered,threaded
Meaning,denoting
,overtone
Meant,entailed
,intended
Mechanics,dynamics
Mechanise,motorise
,motorize
Meddler,busybody
,kibitzer
Medical dressing,poultice
Medical examiners,coroners
Medical exams,checkups
Medical practice,quackery
Medical science,serology
Mediocre,modified
Meditates,reflects
Medium of exchange,currency
Medley,pastiche
Meets,caucuses
,convenes
Melody pipes,chanters
Melon vine,cucumber
Melt,unfreeze
Membrane,drumhead
Men,manpower
Mental case,neurotic
Mental disturbance,neurosis
Mental illness,insanity
Mentioned,adverted
,referred
Merchantable,vendible
Mercy,clemency
Merging,unifying
Merited,deserved
Merits,deserves
Merrymaker,reveller
Merrymakers,revelers
Messed around,tinkered
Messengers,couriers
Metal glove,gauntlet
Metal gloves,gantlets
Metaphysics,ontology
Methane series,paraffin
Metric linear unit,angstrom
Metric weight unit,kilogram
Metrical units,anapests
,pyrrhics
,trochees
Micro-organism,bacteria
Microcode,firmware
Microorganism,pathogen
Microscopic anatomy,cytology
Midday,noontide
Middle,midfield
Middle ear,tympanum
Military capability,strength
Military leaders,warlords
Military quarters,wardroom
Military uniform,fatigues
Military vehicle,warplane
Militia,reserves
Milk sickness,trembles
Mineral veins,bonanzas
Mingles,concocts
Minimise,downplay
Minor planet,asteroid
Minx,coquette
Mired,involved
Mires,morasses
Misapplying,misusing
Misappropriate,embezzle
Miscalculation,rounding
Miscalled,misnamed
Miscalls,misnames
Mischief,deviltry
Misdirects,corrupts
Misguides,misleads
Mislead,misguide
Misnames,miscalls
Mispronounce,misspeak
Misses,neglects
Mistakenly believed,supposed
Misuse,misapply
Mix,coalesce
,conflate
Mixable,miscible
Mixed,assorted
Mixed drink,cocktail
,highball
Mixers,blenders
Mixture,stuffing
Mocking,derisive
,taunting
Modernize,overhaul
Moistness,dampness
Moisturise,humidify
Moisturized,hydrated
Moisturizes,hydrates
Molded,mildewed
Molecule,coenzyme
Mollusk,univalve
Mollusks,bivalves
Momentary,fleeting
Monarchist,royalist
Monasteries,friaries
Monastery,lamasery
Moniker,nickname
Monocle,eyeglass
Montages,collages
Monument,megalith
Mopping,swabbing
Morass,quagmire
Morgue,mortuary
Morning,forenoon
Mortar,howitzer
Mortician,embalmer
Mother,supermom
Motion,movement
Motivated,prompted
Motives,impulses
Motor nerve,efferent
Motor vehicle,snowplow
Motorcycle,minibike
Mound,snowbank
Mount,bestride
Mountain,seamount
Mounting,climbing
Movable feast,passover
Movables,chattels
Moved heavily,trundled
Moved involuntarily,twitched
Moved restlessly,fidgeted
Moved to action,actuated
Moves heavily,trundles
Moves involuntarily,twitches
Movie theaters,fleapits
Moving slowly,sluggish
Moving toward one,oncoming
Moving unsteadily,wobbling
Muffins,popovers
Muffler,silencer
Multiplier onions,shallots
Mumbled,muttered
Mundane,everyday
Murmurous,soughing
Musical group,ensemble
Musician,composer
Musicians,adapters
Muslin,organdie
Mustered out,demobbed
Mute,unspoken
,wordless
Mutely,silently
Mutilating,mangling
Muttering,gnarling
Mutual opposition,polarity
Mystery story,whodunit
Mythical monster,cerberus
,minotaur
,werewolf
Mythical monsters,griffins
Nagging,shrewish
Nailed,arrested
Narcissus,daffodil
Nationalists,patriots
Native,filipino
Natural depression,sinkhole
Natural elevation,highland
,mountain
Natural object,radiator
Natural virtues,justices
Nautical,maritime
Navigation,piloting
Near,approach
Necromancer,sorcerer
Needed,required
Needlework,knitting
Negligees,wrappers
Negotiators,holdouts
Neighborhood,locality
,vicinity
Nematode,hookworm
,trichina
Nerve fiber,dendrite
Nerve tracts,pathways
Nestled,snuggled
Nestling,cuddling
Neuralgia,sciatica
New World monkey,capuchin
,marmoset
New World oriole,bobolink
New World warbler,ovenbird
Newborn babies,neonates
Newcomer,freshman
,neophyte
Newly discovered,newfound
News report,bulletin
News stories,sidebars
Newsman,reporter
Newspapers,gazettes
Next,adjacent
Nickname,cognomen
Nicknames,monikers
Niggardly,grudging
Nightclubs,cabarets
Ninepins,skittles
Nipping,pinching
No longer sufficient,depleted
Noble,imposing
Noble metal,platinum
Noblewoman,baroness
,marquise
Noel,yuletide
Noncom,corporal
,sergeant
Nonstarter,underdog
Normally,commonly
North winds,mistrals
Nosebags,feedbags
Nostrums,panaceas
Not absolute,relative
Not acidic,alkaline
Not airtight,draughty
Not alike,distinct
Not alternate,opposite
Not appointed,elective
Not awkward,graceful
Not backhanded,forehand
Not biological,adoptive
Not brave,cowardly
Not bringing death,nonfatal
Not caudal,cephalic
Not civilian,military
Not concrete,abstract
Not confined,invasive
Not continual,sporadic
Not contracted,expanded
Not depressing,cheerful
Not distal,proximal
Not emotional,cerebral
Not eternal,temporal
Not filial,parental
Not foreign,domestic
Not friendly,inimical
Not general,specific
Not hostile,amicable
Not inclined,vertical
Not joint,separate
Not local,national
Not malodorous,fragrant
Not mental,physical
Not military,civilian
Not neuter,feminine
Not neutral,negative
,positive
Not obligatory,optional
Not oblique,parallel
Not openly,secretly
Not precocious,retarded
Not relative,absolute
Not rugged,delicate
Not scarce,abundant
Not single,multiple
Not stingy,generous
Not subordinate,dominant
Not superficial,profound
Not surface,overhead
Not voluble,taciturn
Not wintry,autumnal
Not worthless,valuable
Not year-round,seasonal
Notched,serrated
Noted,remarked
Notice,obituary
Notorious,infamous
Nourishment,victuals
Nuance,subtlety
Nucleons,neutrons
Number,minority
,paginate
Nurseryman,gardener
Objection,demurral
Oblique case,vocative
Obliterating,effacing
Observance,watching
Observer,beholder
Observers,spotters
Obstinately,mulishly
Obstruction,blocking
Obstructs,occludes
Obviously,patently
Occasion,ceremony
,juncture
Occlusion,embolism
Occupant,resident
Occupying,crowding
,invading
,residing
Occurred,happened
Oceanic,hawaiian
Odors,stenches
Offices,agencies
Officially,formally
Officials,referees
Oil wells,wildcats
Oilskins,slickers
Oily,unctuous
Old,outdated
Old maid,spinster
Omens,portents
Omission,ellipsis
Omnipresence,ubiquity
Opalescent,nacreous
Open-air,alfresco
Opens up,pioneers
Operating,dialling
Operator,motorman
Opinion,judgment
Opponent,resister
Opposite words,antonyms
Oppressing,crushing
Optical phenomenon,parallax
Optometrists,oculists
Oracles,prophets
Oral sex,fellatio
Orator,eulogist
Oratorios,cantatas
Ordaining,enacting
Oregano,marjoram
Organ stop,diapason
Organized crime,gangland
Organized religion,hebraism
Organizer,arranger
Originate,initiate
Ostentation,pedantry
Ostracised,banished
Ostracises,banishes
Ostracism,coventry
Outbalance,outweigh
Outbreak,epidemic
Outburst,effusion
Outdo,outmatch
,outstrip
Outgrowth,offshoot
Outlasted,outlived
Outlasts,outlives
Outlay,spending
Outlives,outlasts
Output signal,printout
Output signals,readouts
Outraged,incensed
Outscore,outpoint
Outside,exterior
,external
,outdoors
Outsmarted,outfoxed
Outsmarts,outfoxes
Outstripping,outdoing
,outgoing
Outwit,outsmart
Oval,elliptic
Ovals,ellipses
Ovens,broilers
Overact,overplay
Overarm,overhand
Overcame,overbore
Overcome,overbear
Overconfident,cocksure
Overestimate,overrate
Overhangs,fantails
Overheating,meltdown
Overmuch,bellyful
Overpasses,flyovers
Overplays,overacts
Overran,infested
Overridden,reversed
Overrides,reverses
Overshoes,galoshes
Overthrows,subverts
Overtures,preludes
Oxidant,peroxide
Pace,footstep
Pachyderm,elephant
Pack together,compress
Pacts,treaties
Paddler,canoeist
Paean,encomium
Pages,foldouts
Pained,offended
Pains,striving
Painter,finisher
Paints,stipples
Pairs,couplets
,twosomes
Pampered,cosseted
Pampering,coddling
Pancake,flapjack
,tortilla
Pancakes,blintzes
Pander,procurer
Pants,bloomers
Paper nautilus,argonaut
Papers,document
Paprika,pimiento
Par,equality
Parable,allegory
Parachuted,skydived
Parachutes,skydives
Parachutist,skydiver
Parallel,analogue
Parallelogram,rhomboid
Paraphrased,reworded
Parched,sunbaked
Pariah,castaway
Pariahs,outcasts
Parkas,cagoules
Parody,travesty
Parquet circle,parterre
Parries,deflects
Parrot,cockatoo
,parakeet
Parson,minister
Parsonage,vicarage
Partiality,fondness
Participant,attendee
Particular,especial
Partition,bulkhead
Partner,helpmate
Parturition,birthing
Party,assignee
,assignor
,litigant
Parvenus,upstarts
Pass,overtake
Passages,cadenzas
,conduits
,excerpts
Passageway,corridor
,sinusoid
Passageways,gangways
Passenger train,commuter
Passing along,relaying
Passing over,skipping
Past tense,preterit
Pastas,lasagnas
,lasagnes
Pastorals,eclogues
Patches,speckles
Patellas,kneecaps
Pathetic,pitiable
Pathetically,pitiably
Paths,walkways
Pathway,footpath
Patios,terraces
Patrolman,flatfoot
Patronise,frequent
Patronizes,sponsors
Pattern,practice
Patterns,fractals
,gestalts
Pause,halftime
Pauses,caesuras
Paved surfaces,skidpans
,taxiways
Pavement,sidewalk
Pavilions,marquees
Paving,blacktop
,pavement
Pay off,amortise
,amortize
Pay out,disburse
Paying back,requital
Payloads,warheads
Payment,defrayal
Peace pipes,calumets
Peacemaker,pacifier
Peak,meridian
Peaks,hilltops
Pebbly,gravelly
Pecuniary,monetary
Pedagogue,educator
Pedant,bookworm
Peddler,pitchman
Peerage,baronage
Pelted,peppered
Penalised,punished
Penalises,punishes
Penetrated,fathomed
Penned,composed
Pens,composes
,paddocks
,pigsties
Perching,roosting
Performance,premiere
Perpetrators,culprits
Perseverance,tenacity
Persevering,diligent
Personal appeal,charisma
Personality,identity
Personifies,embodies
Persuader,lobbyist
,svengali
Pertinent,apposite
Perturb,disquiet
Perturbs,unhinges
Perukes,periwigs
Perusal,studying
Pet,canoodle
Petering out,fizzling
Petrol,gasoline
Petroleum jelly,vaseline
Pettifogged,bickered
Pettifoggers,shysters
Petting,dandling
Phase change,freezing
Pheasants,peafowls
Philander,womanise
,womanize
Philanthropist,altruist
Philistines,lowbrows
Philosophy,doctrine
Photography,scanning
Piano keyboards,claviers
Pick,mushroom
Pickaxes,mattocks
Picker,selector
Pickets,lookouts
Pickled herring,rollmops
Pickles,gherkins
Pictorial,lifelike
Picture,painting
Pictures,dioramas
Piece,chessman
,snipping
Piece of paper,foolscap
Piecemeal,stepwise
Pieces,snippets
Pierce,puncture
Piercing,impaling
Pike,pickerel
Pikes,halberds
Pilchards,sardines
Pile,slagheap
Pilfering,filching
Pillars,obelisks
Pilot biscuit,hardtack
Pin,barrette
Pinching,tweeting
Pine away,languish
Pins,broaches
,brooches
Piously,devoutly
Pipe fitters,plumbers
Piranha,marauder
,predator
Pirates,corsairs
Pistols,handguns
Pit vipers,rattlers
Pitiless,ruthless
Pivots,fulcrums
Place,boatyard
,hatchery
Placed,situated
Placid,tranquil
Plagued,blighted
Plagues,harasses
Plaguing,chivying
,harrying
,hassling
Plain,apparent
Plaintive,mournful
Plane figures,polygons
Plane tree,sycamore
Planetary houses,mansions
Planned,designed
Planning,aspiring
Plans,programs
Plant,refinery
Plant products,tobaccos
Plant scientist,botanist
Plants,smelters
Plastic film,polaroid
Plausibly,credibly
Playing,catching
,pitching
,stopping
Pleaders,counsels
Pleasantly,cheerily
Pleasure seeker,hedonist
Plight,quandary
Plodding,drudgery
,slogging
,trudging
Plotters,schemers
Plover,killdeer
Plugs,stoppers
,stopples
Plume,aigrette
Plundering,banditry
,ravaging
Plunged,immersed
Plunges,immerses
Pneumatic tire,tubeless
Pockmarked,potholed
Poisonous plants,aconites
Pole jumpers,vaulters
Police,mounties
Police cars,cruisers
Polite,cultured
Politesse,chivalry
Political system,hegemony
Political theory,ideology
Polliwogs,tadpoles
Ponders,bethinks
Pontificates,papacies
Poor,pathetic
Popes,pontiffs
Populist,democrat
Porches,verandas
Porcupine,hedgehog
Portrayed,depicted
Position,attitude
Positioning,locating
,location
Possessive case,genitive
Postdated,followed
Poster colors,temperas
Postpone,prorogue
Postponed,deferred
Postponing,shelving
Postulates,contends
Postulating,positing
Pot,cauldron
Potentate,dictator
Potential,possible
Potential unit,kilovolt
Pots,commodes
Potter,ceramist
Pouches,mailbags
,sporrans
Pouncing,swooping
Poured,decanted
Power shovels,backhoes
Power tool,polisher
Power unit,kilowatt
,megawatt
Powerhouse,fireball
Practicably,feasibly
Practice,heritage
Practiced,skillful
Practise,rehearse
Praiseworthy,laudable
Pranced,strutted
Prances,swaggers
Prank,clowning
Prayer book,breviary
Precarious,perilous
,unstable
Precaution,backstop
Precede,antedate
Preceded,foregone
,predated
Precedence,priority
Precedes,foregoes
,predates
Precipitation,snowfall
Precise,definite
Predators,piranhas
Predict,forecast
,outguess
,prophesy
Preface,foreword
Preference,penchant
Prelates,primates
Prelude,overture
Premature babies,preemies
Prep,homework
Preparation,cleanser
,readying
Prepuce,foreskin
Prescribed,dictated
Prescribes,dictates
Present,nowadays
Presented,bestowed
Presents,commends
Preserved,embalmed
Preserver,restorer
Preserves,conserve
Presiding officer,chairman
Press releases,handouts
Pressing,grinding
Pressure unit,millibar
Presumptuous,assuming
Pretending,feigning
Prettify,beautify
Prevail,dominate
Prevailed,obtained
Prevails,persists
Prevent,preclude
Priests,votaries
Primate,hominoid
Primates,hominids
,prelates
Prime ministers,premiers
Princess,maharani
Printer,pressman
Printing process,intaglio
Prising,jimmying
Prisoners,captives
,hostages
Private eye,sherlock
Private road,driveway
Private school,seminary
Privates,genitals
Privy,outhouse
Prizes,jackpots
Procaine,novocain
Processing,refining
Prodigious,colossal
Profaned,violated
Profit,earnings
Profits,pyramids
Profusion,richness
Programme,playbill
Progress,leapfrog
,workflow
Project,protrude
Projected,sticking
Projectile,spitball
Prolong,protract
Promising,pledging
Promontory,headland
Promoted,fostered
Prompt,motivate
Prompting,inciting
Promulgate,proclaim
Propaganda,agitprop
Propelling,throwing
Propose,nominate
Proprieties,decorums
Prostration,collapse
Protective garment,coverall
Protects from impact,cushions
Protoplasm,platelet
Prototypes,epitomes
Protracts,prolongs
Provided,rendered
,supplied
Provider,supplier
Providers,caterers
Provides,supplies
Provoking,kindling
Prowess,artistry
Prowlers,stalkers
Proximity,presence
Prudish,priggish
Pruners,trimmers
Psychological state,hypnosis
Psychosis,paranoia
Public,populace
Public toilets,latrines
Publication,magazine
Publicize,headline
Publicly announced,heralded
Publishing,printing
Puffer,blowfish
Puffy,bouffant
Puking,vomiting
Pulled,wrenched
Pullout,fallback
Pulls,wrenches
Pulls out,extracts
Pulsed,throbbed
Pulverise,demolish
Pulverised,powdered
Pun,wordplay
Punctuation marks,virgules
Puncture,pricking
Punctures,pinholes
Punish,penalise
,penalize
Punks,hoodlums
Pupils,students
Purchases,buybacks
Pure mathematics,geometry
Purely,strictly
Purifies,distills
Purify,sanctify
Purported,putative
Purses,handbags
Pursuing,engaging
Push around,browbeat
Pushed out,obtruded
Pushes out,obtrudes
Put out,straiten
Put to use,utilised
,utilized
Put together,assemble
Puts  into focus,sharpens
Puts to death,executes
Pyrimidine,cytosine
Pyrotechnic,firework
Quaked,quivered
Quarrelled,wrangled
Quarrels,wrangles
Quarter-circle,quadrant
Quartz,amethyst
Quashing,subduing
Quelling,stifling
Questing after,pursuing
Questioner,inquirer
Quick,promptly
Quick breads,biscuits
,oatcakes
Quickly,speedily
Quiescence,dormancy
Quirk,crotchet
Quitters,dropouts
Quotation,epigraph
Race,campaign
Race murder,genocide
Races,hotfoots
Raciness,pungency
Radical,leveller
Radio,wireless
Radioactivity unit,roentgen
Rails,inveighs
Railway,monorail
Raincoat,burberry
Rains,drizzles
Raise,doubling
Raised,brocaded
,embossed
Rallied,mustered
Rally,mobilise
,mobilize
Rambling,straggly
Ramparts,bulwarks
Ranges,palettes
Ransacking,foraying
Ransacks,despoils
,pillages
Ransomed,redeemed
Rapidity,celerity
Rapt,ecstatic
Rated higher,upgraded
Rates higher,upgrades
Rational number,fraction
Ravenous,famished
Ravenously,hungrily
Ray,moonbeam
Rays,sunbeams
Re-emerge,reappear
Re-experiencing,reliving
Reactionaries,bourbons
Reacts,responds
Reading desks,lecterns
Rear,backside
Rearwards,backward
Reason out,conclude
Reasonable,sensible
Reasoners,casuists
Reassign,transfer
Rebel,mutineer
Rebellions,mutinies
Rebelliousness,defiance
Rebuffed,repulsed
Rebuffs,repulses
Rebutting,refuting
Recall,remember
Recede,withdraw
Receipts,waybills
Recently,latterly
Receptiveness,openness
Recharged,reloaded
Recipient,receiver
Recites,declaims
Recognize as being,identify
Recognized,accepted
Recognizes,realizes
Recommend,advocate
Recondite,abstruse
Reconnoitering,scouting
Reconstructs,rebuilds
Record,bankbook
,passbook
Records,payslips
Recover,retrieve
Recovered,regained
Recreant,poltroon
Recreate,revivify
Recreated,vivified
Recreates,vivifies
Recruit,enlistee
Recruited,enrolled
Recurrent,repeated
Recyclable,reusable
Red region,hellfire
Red wine,cabernet
Reddening,blushing
,flushing
Reduced to ashes,cremated
Reduces to ashes,cremates
Reevaluate,reassess
Reexamined,reviewed
Reference,allusion
Reference books,yearlies
Refers,concerns
,mentions
Refine,civilise
,civilize
Refined,polished
Refines,polishes
Reflect,meditate
,ruminate
Reflected,pondered
Reform schools,borstals
Reformer,crusader
Refracting telescope,spyglass
Refrains,forbears
Refrigerators,iceboxes
Refurbish,gentrify
Refuses,disobeys
Refuses to sponsor,boycotts
Refuted,rebutted
Regains,recovers
Regard,consider
Regards,involves
Regulator,flywheel
Regulators,petcocks
Rehearse,practise
Reissues,reprints
Rejection,apostasy
Rejoinder,comeback
Rejoined,retorted
Rejuvenation,greening
Release,unloosen
Released,secreted
,uncorked
,unloosed
Releases,secretes
,unclasps
,unlooses
Releasing,paroling
Relegating,demoting
Religious music,antiphon
Religious order,brethren
Religious outcasts,heretics
Religious residence,cloister
Religious school,madrasah
Religious schools,madrasas
Religious zeal,idolatry
Religiously,sacredly
Relinquishing,handover
Relishing,savoring
Reload,recharge
Relying,trusting
Remainder,residuum
Remaining firm,standing
Remarkable,singular
Remedy,antidote
,curative
Remembered,recalled
Reminders,mementos
Reminiscent,redolent
Remiss,derelict
Remnant,leftover
Remorseful,contrite
Remorseless,pitiless
Remote-controlled,unmanned
Remove surgically,amputate
Remunerated,recouped
Remunerative,salaried
Renewing,reviving
Renounce,abdicate
,disclaim
Reorganises,regroups
Repair,patching
Repairs,quickies
Repealing,revoking
Repeals,rescinds
Repeated,iterated
,restated
Repeats,iterates
,restates
Repentant,penitent
Replace,supplant
Replaces,converts
Replenished,refilled
Repleted,satiated
Repletes,satiates
Replied,answered
Repossesses,reclaims
Reprehensibly,culpably
Repressing,quashing
Reprints,reissues
Reproaches,upbraids
Reproduced,replayed
Reproducing,xeroxing
Repudiate,renounce
Request,callback
,petition
Rescinded,repealed
Rescuers,messiahs
Resembling a drum,tympanic
Reservoirs,cisterns
Residency,abidance
Resident,occupant
Residential district,suburbia
Resigning,vacating
Resoluteness,firmness
,obduracy
Resounding,resonant
Respects,statures
Respite,reprieve
Responding,reacting
Response,feedback
Rest days,sabbaths
Restaurants,eateries
Restful,relaxing
Resting,kneeling
Restricting,limiting
Restricts,curtails
,tightens
Results,outcomes
Resumes,restarts
Resurrects,upraises
Retaliating,avenging
Retaliation,reprisal
Retorted,rejoined
Retorts,alembics
Retract,forswear
Retracted,forswore
,recanted
Retracting,abjuring
Return,backhand
Returned to life,restored
Returns,redounds
Returns to life,restores
Reused,recycled
Reuses,recycles
Reveal,disclose
Revealed,confided
,divulged
,unveiled
Revealing,exposing
,telltale
Reveals,confides
,divulges
,uncovers
Revels,whoopees
Revenue,receipts
Revenue enhancement,taxation
Revere,venerate
Reverse,override
,overrule
,overturn
Review,critique
Reviled,vilified
Reviles,vilifies
Revised,retooled
Revive,recreate
Reviving,renewing
Revoke formally,abrogate
Revolt,uprising
Revolving,rotating
Reword,rephrase
Rewrite man,redactor
Rewriting,revising
,revision
Rhythm,downbeat
Ricochets,rebounds
Ridden horseback,galloped
Ridgepole,rooftree
Ridges,hogbacks
Ridiculed,debunked
Ridiculous,derisory
Riding breeches,jodhpurs
Rifles,carbines
Rifling,grooving
Right to vote,suffrage
Rigour,validity
Rills,rivulets
Ringing,knelling
Rings,resounds
Ripple,undulate
Rippled,crinkled
Ripples,wavelets
Rippling,ruffling
Rise,upthrust
Risk,jeopardy
Risking,gambling
Ritual,ablution
River in Canada,columbia
Roadster,runabout
Roamer,wanderer
Robe,vestment
Rocket launching,blastoff
Roistered,caroused
Roisters,carouses
Rollicking,sportive
Roman statesman,octavian
Romance,stardust
Romps,blowouts
Rood,crucifix
Roof,housetop
Roofed,shingled
Roofer,thatcher
Room accesses,doorways
Rooster,cockerel
Roosting,perching
Root vegetables,radishes
Rose bay,oleander
Rose chestnut,ironwood
Rotated,revolved
Rotates,revolves
Rotating shafts,mandrels
Rotation,whirling
Rots,moulders
Rotted,moldered
Round,circular
Round shape,spheroid
Roustabout,deckhand
Rowboats,dinghies
,wherries
Rowing,sculling
Royal family,hapsburg
Rub-a-dub,drumbeat
Rubbing,traction
Rubbing down,abrading
Ruddy,rubicund
Rude and boorish,churlish
Ruining,wrecking
Ruins,destroys
Rule of evidence,estoppel
Ruling,reigning
Rum cocktail,daiquiri
Rumbling,growling
Rummy,drunkard
Runabout,roadster
Runner,smuggler
Running,scatting
,trotting
Rural area,farmland
Ruse,artifice
Rushing,charging
Rusk,zwieback
Sacrifice,immolate
Saddle horse,buckskin
Saddle horses,prancers
Sages,mahatmas
Sagging,drooping
Sailboat,trimaran
Sailing vessel,schooner
Salad green,escarole
Salivated,slavered
Salmons,chinooks
,sockeyes
Saloons,barrooms
Salve,ointment
Sanctified,hallowed
Sanctioned,approved
Sanctions,approves
Sanctity,holiness
Sand verbena,snowball
Sandal,huarache
Sander,smoother
Sands,littoral
Sandstorms,siroccos
Sanely,sensibly
Sash,casement
,cincture
Sass,backtalk
Satanic,fiendish
Sated,repleted
Satellite,galilean
Satellites,sputniks
Sates,repletes
Satirises,lampoons
Satisfaction,gloating
Savagely,brutally
Saved,salvaged
Saves,salvages
Saw,billhook
Sawhorses,sawbucks
Say mean things,backbite
Saying,locution
Scam,cozenage
Scamp,scalawag
Scampered,scurried
,scuttled
Scampers,scurries
,scuttles
,skitters
Scar,cicatrix
,pockmark
Scare,frighten
Scaremongers,stirrers
Scarf,kerchief
,mantilla
Scarlet tanagers,redbirds
Scary,chilling
Scatter,disperse
,sprinkle
Scene,panorama
Scenery,backdrop
Scenes,outtakes
Scented,perfumed
Sceptical,doubting
Sceptics,doubters
Scheme,strategy
Scholarship,learning
School term,semester
Scissors,snuffers
Scold,harridan
Scolded,grumbled
Scolds,grumbles
Scope,confines
Scoreless,goalless
Scoundrels,villains
Scoured,scrubbed
Scrambles,clambers
Screamed,squawked
Screeching,creaking
Screens,blinders
Scriptural,biblical
Scroll,curlicue
Scrolls,ringlets
Scrubbing,scouring
Scuba,aqualung
Scuffle,dogfight
Scurries,scampers
Sea basses,groupers
Sea ducks,scooters
Sea pokers,poachers
Seaboards,seasides
Seacoast,landfall
Sealant,caulking
Seaports,harbours
Search,foraging
,frisking
Searched,rummaged
Searches,manhunts
,rummages
Sears,scorches
Seashore,seacoast
Seaside,seaboard
Seat,buttocks
Seating,ringside
Seats,hassocks
Secret,kabbalah
Security guard,watchman
Security interest,mortgage
Sedative-hypnotic,quaalude
Seeker,gadabout
,searcher
Seeks,attempts
,searches
Segmented worms,annelids
Seized,clutched
Seizing,wresting
Selecting,choosing
Selection,sampling
Self-centered,egoistic
Self-destructive,suicidal
Self-important,arrogant
Self-praise,boasting
Selflessness,altruism
Semantic relation,synonymy
Semblance,disguise
Send,redirect
Send off,dispatch
Senders,spammers
Sends,airmails
Senior citizens,oldsters
Sense organ,receptor
Sensitivity,feelings
Sensor,detector
Sent back,remanded
Sentimental,bathetic
Sentimentality,schmaltz
Separate,disunite
Separate out,filtrate
Separated out,filtered
Separates,detaches
Separating,dividing
Separation,interval
Septic,infected
Sequestrated,secluded
Sequestrates,secludes
Sequins,spangles
Sequoias,redwoods
Sermonise,moralise
,moralize
Sermons,homilies
Servant,factotum
,retainer
,scullion
Service charges,corkages
Serving,libation
Serving to warn,monitory
Session,tutorial
Setting,showcase
Setting down,plonking
,plunking
Settled,prorated
Settler,colonist
Settles,prorates
,resolves
Sewed,stitched
Sewing stitch,quilting
Sews,stitches
Sex gland,testicle
Shackled,fettered
Shade,tincture
Shadow,penumbra
Shambled,shuffled
Shambles,shuffles
Shame,disgrace
,ignominy
Shaping,defining
Shard,potsherd
Sharer,partaker
Sharpened,stropped
Shaven,tonsured
Shaves,tonsures
Sheath,scabbard
Sheaths,holsters
Shed,sloughed
Shedding,moulting
Sheet metal,tinplate
Shell,shrapnel
Shelters,canopies
Shelve,postpone
Shenanigan,mischief
,trickery
Shenanigans,chicanes
Shields,bucklers
Shines,glistens
,glitters
Shiny,lustrous
Shirkers,slackers
Shirking,slacking
Shirts,dashikis
Shivers,shudders
Shocked,appalled
Shoe polish,blacking
Shoe repairing,cobbling
Shoemakers,cobblers
Shooting,bogeying
Shootout,gunfight
Shore,lakeside
Shore bird,woodcock
Shore birds,coursers
Shoring up,propping
Short subject,newsreel
Shortages,deficits
Shorten,truncate
Shouting,cheering
,whooping
Shovelful,spadeful
Showered,lavished
Showers,lavishes
Shown off,flaunted
Shrewdly,astutely
Shrives,absolves
Shrunken,withered
Shuddered,shivered
Shuffled,shambled
Shunned,eschewed
Shutter,jalousie
Sick person,diabetic
,sufferer
Sick persons,invalids
,patients
Sickening,nauseous
Sideways,crabwise
Sidled,sashayed
Sign-language,gestural
Signaling devices,foghorns
Signatory,cosigner
Signed up,enlisted
Silences,quietens
Silencing,shushing
Sill,doorstep
Similarity,homology
,likeness
Similarly,likewise
Simple protein,globulin
Sing,madrigal
Singer,vocalist
Single complete turn,gyration
Single-minded,resolved
Single-reed woodwind,clarinet
Sinister,menacing
,minatory
Sink,submerse
,washbowl
Sinner,evildoer
Sinuses,fistulas
Sissies,milksops
Sitting,lounging
Six-gun,revolver
Sketch,vignette
Skied,schussed
Skin,hangnail
Skin cancer,melanoma
Skin disease,impetigo
Skin-diver,aquanaut
Skinflints,niggards
,scrooges
Skirt,sidestep
Skis,schusses
Skullcap,yarmulke
Slackers,shirkers
Slacking,shirking
Slaked,quenched
Slakes,quenches
Slapdash,slipshod
Slaughter,massacre
Slaughters,butchers
Slav,croatian
Slave,bondsman
Slavering,drooling
Slavers,slobbers
Slavery,thraldom
Sled dog,malamute
Sleep disorder,insomnia
Sleeps,slumbers
Slick up,titivate
Slickers,oilskins
Slide,landslip
Slightly,somewhat
Slightly salty,brackish
Sling,catapult
Slip,solecism
Slipshod,slapdash
Slithering,slipping
Sliver,splinter
Slop,pigswill
Slope,hillside
Sloped,slanting
Slopped,splashed
Slopping,spilling
Slops,splashes
Slough,gangrene
Sloughing,shedding
Slow down,fishtail
Slows down,slackens
Slumbering,sleeping
Slumps,falloffs
Sluts,trollops
Slyly,craftily
Small boats,coracles
Small farmers,crofters
Small intestine,duodenum
Smart,overbold
Smartly,cleverly
Smashed,besotted
Smile,grinning
Smirked,simpered
Smooth-spoken,eloquent
Smothering,muffling
Snack food,sandwich
Snakes,serpents
Snapping,clicking
Sneak thief,pilferer
Snide,sneering
Snitches,canaries
Snobbish,cliquish
Snow,whiteout
Snowstorm,blizzard
Snubbed,rebuffed
Soaked,drenched
Soaks,drenches
Soberness,sobriety
Social activity,mingling
Social dancing,fandango
Social drinkers,tipplers
Social events,contests
Social policy,glasnost
Social science,politics
Social workers,almoners
Societies,cultures
Soiling,dirtying
Solid,cylinder
Solid body substance,cementum
Solid foods,coconuts
Somewhat,slightly
Sonata,symphony
Sonority,vibrancy
Soonest,earliest
Soporific,hypnotic
Sorcery,witchery
Sorrowing,grieving
Sort out,classify
Sought,searched
Soul,somebody
Souls,someones
Sound reproduction,playback
Sound units,decibels
Sounded,strummed
Sounding,clinking
Source,golconda
,goldmine
,wellhead
Sources,taproots
Souvenir,keepsake
Spacing,distance
Spaghetti sauce,marinara
Spangled,jewelled
Spar,bowsprit
Sparingly,meagrely
Sparrow hawks,kestrels
Spatial property,symmetry
Spattered,sploshed
Spattering,splutter
Spatters,sploshes
Speak out against,denounce
Spears,harpoons
,tridents
Specious,spurious
Speckles,sunspots
Speculative,notional
Speech communication,language
Speech production,speaking
Speech sounds,phonemes
Speed,velocity
Speedwell,veronica
Spellbinding,mesmeric
Spewing,spitting
Spies,snoopers
Spilling,slopping
Spilling the beans,blabbing
Spinal curvature,humpback
Spiny anteaters,echidnas
Spiralling,gyrating
Spire,pinnacle
Spires,steeples
Spittoon,cuspidor
Splanchnic,visceral
Splendid assemblages,galaxies
Splintering,chipping
,seceding
Splitting,bursting
,cleaving
Splodges,blotches
Spoiling,bobbling
,flubbing
Spoilsports,killjoys
Spoken words,vocables
Spoofs,parodies
Spooks,weirdies
Spooky,skittish
Sporting dogs,spaniels
Sports meeting,gymkhana
Spots,descries
Spotted,descried
Spotting,staining
Spout,gargoyle
Spouted,jabbered
Spouting,spurting
Sprawl,straggle
Spray,atomiser
,atomizer
Spreads,slathers
Sprucely,modishly
Spur,prodding
Spurious,specious
Spurting,spouting
Sputtering,splatter
Spying,snooping
Squalidly,sordidly
Squash vines,pumpkins
Squeaking,screechy
Squeamish,overnice
Squeezed,clenched
Squeezes,clenches
Squid,calamari
Squirming,twisting
Squirrel,chipmunk
Stable gear,saddlery
Stadium,bullring
,coliseum
Staff,newsroom
Staffs,crosiers
,croziers
,crutches
,scepters
,sceptres
Stage dancing,cakewalk
Stagger,flounder
Staggered,careened
Staggering,lurching
Stagnation,doldrums
Stained,tattooed
Staked,parlayed
Stalking,haunting
Stalls,cubicles
Stalwart,loyalist
Standard,baseline
Standard procedure,lockstep
Standing,prestige
Stanza,quatrain
Star,pentacle
Stared down,outfaced
Stares down,outfaces
Starves,famishes
State of affairs,fishbowl
Statue maker,sculptor
Statuette,figurine
Stay,stopover
Stayed,remained
Stays,layovers
,sojourns
Stealing,rustling
,thievery
,thieving
Steam organ,calliope
Steeped,engulfed
Steersman,helmsman
Sterilization,altering
Sterling,greatest
Stern,exacting
Stick-in-the-mud,slowpoke
Stickers,prickles
Sticks,deposits
Stifled,dampened
Stifling,quelling
Stigmatisation,branding
Still hunt,stalking
Stimulate,energise
,energize
Stimulating,inducing
Stocky,heavyset
,thickset
Stodgily,stuffily
Stolidness,stoicism
Stone pits,quarries
Stooges,flunkies
Stool,footrest
Stooped,crouched
Stoops,crouches
Stop consonants,plosives
Storehouse,railhead
Stork,adjutant
,marabout
Storks,marabous
Storm-tossed,buffeted
Storms,tempests
Storyteller,narrator
Stove,potbelly
Straight,directly
Straight lines,tangents
Strained,laboured
Strainer,colander
Strains,tensions
Strait in Turkey,bosporus
Stranded,marooned
Strangled,garroted
Strangles,garrotes
Straps,cruppers
Stray,isolated
Streetcar tracks,tramways
Streetcars,trolleys
Strict,rigorous
Stricture,stenosis
Strikebreaker,blackleg
Strikes,walkouts
Striking,dramatic
Striking hard,knocking
String of words,sentence
Stringed instrument,dulcimer
,psaltery
Strip,unclothe
Stripes,hatbands
Stripped,disrobed
Strips,deprives
,disrobes
Stroke,apoplexy
Strolls,saunters
Strongholds,citadels
,redoubts
Struggle,conflict
,fighting
Strutting,prancing
Studied,examined
Studies,examines
Studios,ateliers
Studying,perusing
Stuff,material
Suave,debonair
Subdivisions,branches
Subjected,incurred
Submerging,drowning
Subscriber,endorser
Subsiding,settling
Subtracted,deducted
Success,godspeed
Suddenly,abruptly
Sue,litigate
Suffered,agonised
,agonized
Suffering,distress
Suffers,agonises
,agonizes
Suggester,proposer
Suites,retinues
Sum,subtotal
Summary,overview
,synopsis
Sun lounge,solarium
Sunken,recessed
Sunlight,sunshine
Sunscreen,sunblock
Sunsets,sundowns
Sunshine,sunlight
Superabundance,overmuch
Superfluity,plethora
Superintendent,overseer
Superseded,replaced
Supersedes,replaces
Supervises,oversees
Supplement,addendum
,appendix
Supplicant,beadsman
Supplied,provided
Supplier,provider
,purveyor
Supplies,provides
Support,adhesion
,advocacy
,buttress
,underpin
Support payment,palimony
Supportable,bearable
Supported,endorsed
Supporters,admirers
,boosters
Supporting towers,trestles
Supports,endorses
Suppose,theorise
,theorize
Suppresses,inhibits
Surf,breakers
Surfboard,windsurf
Surgeon,sawbones
Surgical instrument,hemostat
Surmises,suspects
Surpassed,excelled
Surpasses,outranks
Surpluses,excesses
Surprised,jiggered
Surrounds,smothers
Surveillance,stakeout
Surveying instrument,flagpole
Survives,subsists
Surviving,existing
Susceptibility,capacity
Suspect,distrust
,mistrust
Swaggering tough,bullyboy
Sway,persuade
Swaying,swinging
Sweat,perspire
Sweater,pullover
Sweeps up,embroils
Sweet,cherubic
,seraphic
Sweetheart,ladylove
,truelove
Swellheads,egotists
Swilling,guzzling
Swimmingly,smoothly
Swindler,chiseler
Swindlers,scammers
Swines,warthogs
Swings,vibrates
Swirled,twiddled
Swirls,twiddles
,vortexes
Switching,swapping
Swivelling,pivoting
Swollen with fat,blubbery
Swooping,pouncing
Sword lily,gladiola
Swore,asserted
Swung,vibrated
Synovial joints,knuckles
Synthetic rubber,neoprene
Synthetic substance,phosphor
Syrup,molasses
Table game,dominoes
Tablelands,plateaus
Tableware,crockery
Tactical maneuvers,gimmicks
Tactile properties,textures
Tadpole,polliwog
Tagged,labelled
Take issue,disagree
Taken care,attended
Taken for granted,presumed
Taken heed,listened
Taken out,unpacked
Taken place,occurred
Taken to task,reproved
Takes for granted,presumes
Takes to task,reproves
Taking,pickings
Taking away,removing
Taking over,usurping
Taking to be,reputing
Takings,proceeds
Tang,piquancy
Tangled,tortuous
Tank suits,maillots
Tanner,sixpence
Taps,exploits
Tarnishing,defiling
Tasks,projects
Tastes,flavours
Tavern keeper,publican
Taxi rank,cabstand
Taxis,minicabs
Taxonomic category,subclass
Teach,instruct
Teaches new skills,retrains
Tear,lacerate
Tearing,snapping
Tears,ruptures
Technologist,engineer
Tedious,tiresome
Tediously,boringly
Telephone receivers,headsets
Telephones,handsets
Telling,ordering
Tells,recounts
Temerity,audacity
Temperature,coldness
Tempos,allegros
,andantes
Tempting,alluring
,enticing
Tenaciously,doggedly
Tended,inclined
Tends,inclines
Tennis shoes,sneakers
Tepid,lukewarm
Terminus,endpoint
Terraces,suntraps
Territorial division,province
,township
Territory,district
Testifier,deponent
Testimonials,tributes
Thankful,grateful
Thankless wretches,ingrates
Theatergoer,playgoer
Theft,stealing
Thickly settled,populous
Third tonsils,adenoids
Thorn,irritant
Thought,thinking
Thoughtless,uncaring
Thrashing,flailing
Threads,meanders
Threaten,endanger
Threatening,sinister
Threatens,imperils
Threw out,expelled
Thrives,prospers
Throbbed,pulsated
Throbs,pulsates
Throttle,strangle
Throughout the world,globally
Throwbacks,atavists
Thrusting,hurtling
Thumbtacks,pushpins
Tibia,shinbone
Tights,leotards
Time of day,midnight
Time of life,deathbed
,eighties
,thirties
,twenties
Timepieces,sundials
Tincture of opium,laudanum
Tinkered,puttered
Tiny,flyspeck
Tip,gratuity
Tires,outwears
Tiring,wearying
Tissue layer,meninges
Tissue layers,choroids
,eardrums
Titillating,tickling
Title,ladyship
,lordship
Title-holder,champion
Titled,highborn
Tittering,giggling
Toasting,browning
Toddled,doddered
Toddler,yearling
Toilet,lavatory
Told,enjoined
Tomfooleries,lunacies
Toned down,softened
Tongue-lashing,scolding
Tooth,sprocket
Tooth doctors,dentists
Toothed whales,dolphins
Top,masthead
Topics,subjects
Topping,frosting
,meringue
Tore,ruptured
Torments,tortures
Toss away,jettison
Tossed,threshed
Tosses,threshes
Tossing,chucking
,flipping
Totality,entirety
Totalled,numbered
Tote,carryall
Totes,holdalls
Touchable,tangible
Touring cars,phaetons
Tousle,dishevel
Toward the outside,outwards
Towing lines,towropes
Towropes,towlines
Trachea,windpipe
Track event,hurdling
Tracking,trailing
Traded,exported
Traduce,badmouth
Traffic jam,gridlock
Trailers,laggards
Trailing,tracking
Trained,educated
Training,grooming
Trainman,brakeman
Trains,educates
Trampling,treading
Tranquility,serenity
Transaction,commerce
Transcended,exceeded
Translation,surtitle
Transmits,channels
Transmitted,imparted
Transmitting aerials,antennas
Transom,fanlight
Transparent,cobwebby
,pellucid
,vaporous
Transport,enthrall
,ferrying
,shipping
Transporting,carrying
Transports,enchants
,enthrals
Transposed,permuted
Transposes,permutes
Trapped,cornered
Traps,ambushes
Trashy,rubbishy
Travel,navigate
Traveling bag,suitcase
Travelled,commuted
Travelling,trekking
Travelling rapidly,hurrying
Travels,commutes
Traversing,crossing
,spanning
Treads,tramples
Tree farmer,forester
Trellis,espalier
Tremendous,enormous
Trespassed,intruded
Trespasses,intrudes
Trickled,dribbled
Trickles,dribbles
Trifling,dawdling
Trigger,activate
Trike,tricycle
Trilateral,triangle
Trimming,braiding
,rickrack
Trivial,fiddling
,footling
,niggling
,picayune
,piddling
,piffling
Trod,trampled
Troglodytes,recluses
Troops,soldiery
Troubadour,minstrel
Troublemaker,agitator
Troubles,disturbs
True bacteria,bacillus
Tubas,helicons
Tuberculosis,scrofula
Tubes,cochleas
Tuckers out,exhausts
Tufts,tussocks
Tumbling,toppling
Tumor,neoplasm
Tuna fish,albacore
Tunes,melodies
Tunics,gymslips
Tunnel,catacomb
Tunnelled,burrowed
Turbulent,churning
Turfing out,ejecting
Turkey vultures,buzzards
Turncoat,deserter
Turned back,reverted
Turned turtle,capsized
Turning away,averting
Turning point,landmark
Turning upside down,upending
Turnover,piroshki
Turns turtle,capsizes
Turtle,terrapin
,tortoise
Tussles,scuffles
Tweedy,homespun
Twin,matching
Twist,entangle
Twisted,squirmed
,wriggled
Twisting,cricking
Twists,wriggles
Tycoons,magnates
Tying,ligation
Tying down,trussing
Typesetting machine,linotype
Typo,misprint
Tyro,beginner
US golfer,nicklaus
US novelist,faulkner
Umlaut,dieresis
Unafraid,fearless
Unambiguous,univocal
Unassuming,retiring
Unbarred,unlocked
Unblemished,unmarred
Uncivilised,barbaric
Unconquered,unbeaten
Unconsciousness,narcosis
Uncovered,revealed
Undaunted,unshaken
Undergarment,camisole
Undergo resorption,reabsorb
Undershirts,singlets
Understanding,grasping
Understate,minimise
,minimize
Underwear,skivvies
Undesired,unsought
Undo,destruct
Undoing,unmaking
Uneatable,inedible
Uneconomical,wasteful
Unerring,inerrant
Unexpressed,unstated
Unfortunate person,homeless
,survivor
Unfortunate persons,amputees
,mourners
Ungentle,untitled
Unhinges,perturbs
Unhorse,dismount
Unite,federate
Unitedly,together
Uniting,leaguing
Unlawful,improper
Unlocked,unbarred
,unbolted
Unmarried man,bachelor
Unmatched,unpaired
Unmistakable,decisive
Unnecessary,unneeded
Unobservant,unseeing
Unpicks,unravels
Unpracticed,unversed
Unravelled,unpicked
Unregenerate,stubborn
Unsafe,insecure
Unscathed,unharmed
Unschooled,untaught
Unsuccessful,abortive
Untitled,ungentle
Untouched,unswayed
,untasted
Untried,untested
Untrod,pathless
Untying,unlacing
Unvarying,constant
Unwelcome person,sourpuss
Unwelcome persons,meddlers
Unworried,carefree
Unwound,uncoiled
,unrolled
Upbraid,reproach
Uphold,preserve
Uprising,intifada
Upriver,upstream
Upside-down,inverted
Upstart,wiseacre
Urged,exhorted
Urgent,pressing
Urging,spurring
Urinary incontinence,enuresis
Urns,samovars
Use too much,overwork
Uselessness,futility
Uterine tubes,oviducts
Utility,plumbing
Vacated,resigned
Vaccinate,immunise
,immunize
Vacillating,hovering
Vagrants,drifters
,floaters
Valiant,valorous
Vapidity,tameness
Variable resistor,rheostat
Variety,cultivar
Vascular plants,creepers
Vascular structure,placenta
Veering,swerving
Vehemence,emphasis
Veils,yashmaks
Vending,peddling
Vendor,marketer
Venereal disease,syphilis
Venomous,virulent
Vent,blowhole
Verdure,greenery
Vernal,youthful
Verse,doggerel
Vertebrates,reptiles
Verve,vitality
Very attractive,fetching
Very large,plumping
Vespers,evensong
Vest,enthrone
Vestment,chasuble
,surplice
Veteran,seasoned
Vibrancy,sonority
Vibrated,juddered
Vibratos,tremolos
Victories,triumphs
Vied,competed
Vies,competes
View,position
Viewers,watchers
Vindictive,spiteful
,vengeful
Violated,breached
,profaned
Violates,breaches
Violinists,fiddlers
Virtuoso,masterly
Virulent,venomous
Visual property,coloring
Visual signals,armbands
Visualised,pictured
Visualizing,fancying
Vital,critical
Vituperative,scathing
Vocabularies,lexicons
Volcanic craters,calderas
Volcanic glass,obsidian
Voltaic,galvanic
Volubly,chattily
Volume,hardback
,notebook
,softback
Voluntary,postlude
Voluptuary,sybarite
Vomit,disgorge
Vomiting,retching
Vomits,upchucks
Vote,election
Voters,electors
Wading bird,flamingo
Wager,perfecta
Wages,salaries
Wagon trains,caravans
Wagons,tramcars
Wails,whimpers
Wake-robin,trillium
Wakeful,vigilant
Walk,marching
Wallet,billfold
Walloping,whamming
,whopping
Walrus,seahorse
Wannabe,aspirant
Wanting,desiring
Warlike,militant
Warmers,braziers
Warning,monition
Warns,cautions
Washes,launders
Waste,sewerage
Waste-yard,dumpsite
Wastewater,effluent
Wasting time,dilatory
Watching,guarding
Water faucets,hydrants
Water pill,diuretic
Water sport,aquatics
,swimming
Water travel,yachting
Watercolors,gouaches
Waterfront,dockyard
Waved,beckoned
Wavelet,rippling
Waver,hesitate
Wavy and twisting,squiggly
Weakening,dilution
Wealthy,affluent
Weaponry,armament
,hardware
Wearable,clothing
Weather,elements
Weather decks,topsides
Web site,chatroom
Wedding,marrying
,nuptials
Wedged,impacted
Wedges,coulters
Weekday,saturday
,thursday
Weeping,dolorous
Weird,eldritch
Well-defined,chiseled
Well-disposed,friendly
Well-grounded,reasoned
Wetness,humidity
,moisture
Whacked,walloped
Whacking,drubbing
Wheeled vehicle,handcart
,pushcart
,unicycle
Wheeled vehicles,bicycles
Whiner,grumbler
Whipper,switcher
White ants,termites
White clover,shamrock
White supremacist,klansman
Whole numbers,integers
Whorls,corollas
Widows,dowagers
Wielding,exerting
Wild hyacinth,bluebell
,harebell
Wilderness,frontier
Wildly disordered,maniacal
Will,volition
Win over,convince
Winch,windlass
Wind instrument,pipework
Winding-clothes,cerement
Windlasses,capstans
Windstorms,cyclones
Wine merchants,vintners
Wing,offstage
Winter melon,honeydew
Wiping,sponging
Wisdom,sapience
Wishful,desirous
Wishful thinker,escapist
Witches,warlocks
With humor,jocosely
Withdrawing,receding
Withdraws,retreats
Withered,shrunken
Withers,shrivels
Without tonality,atonally
Wolfram,tungsten
Womb-to-tomb,lifelong
Wonderful,terrific
Wonderfully,superbly
Wood alcohol,methanol
Wood anemone,snowdrop
Wood pussies,polecats
Woodworkers,splicers
Woody plants,brambles
Wooing,courting
Word game,anagrams
Word picture,portrait
Word square,acrostic
Wording,verbiage
Work of art,warhorse
Work songs,chanteys
Work surface,tabletop
Work units,calories
Working dogs,mastiffs
Workout,exercise
World,academia
,universe
Worm,nematode
Worn to shreds,tattered
Worriers,fusspots
Worry,headache
Worsened,declined
Worsening,downturn
Worsens,declines
Worshipper,believer
Worshipping,revering
Worships,idolises
,idolizes
Wound,stigmata
Wrangling,brawling
Wrapper,negligee
,peignoir
Wreaths,chaplets
,coronals
Wrestling hold,scissors
Wriggling,writhing
Wrings,contorts
Wrinkled,puckered
Wrinkling,creasing
Write,scribble
Written,scrawled
Written agreement,contract
Written record,registry
Written records,dossiers
Wrongdoer,offender
Wry,ironical
Xylophones,marimbas
Yaks,chatters
Yarns,recitals
Yearlies,almanacs
Yearned,hankered
Yellow jacket,nembutal
Yellow pitcher plant,trumpets
Yellow turnip,rutabaga
Yells,outcries
Yet,hitherto
Yielded,afforded
,indulged
,relented
Yields,indulges
Young mammals,bullocks
Youth subculture,beatniks
Zircon,hyacinth
Zoological science,ethology
Zoster,shingles
Abandoned infant,foundling
Abandoning,deserting
Abandonment,defection
,desertion
,forsaking
Abasement,abjection
Abash,embarrass
Abbreviated,shortened
Abbreviating,abridging
Abdominal deliveries,cesareans
Abducted,kidnapped
Abductor,kidnapper
Abhor,abominate
Abhorred,execrated
Abhors,execrates
Abjection,abasement
Abode,residence
Abominable,execrable
Abrasiveness,harshness
Absconding,decamping
Absolutely,perfectly
Absolutely essential,necessary
Absorbed,engrossed
Abstaining,desisting
Abstruse,recondite
Abstruseness,obscurity
Abundantly,copiously
,profusely
Abused,fractured
Abuses,fractures
,maltreats
,mistreats
Academic degree,doctorate
Accelerated,quickened
Accelerators,throttles
Acceptably,tolerably
Accepted,consented
Accesses,entryways
Accessory,trimmings
Accompanying,escorting
,resultant
Accomplishing,achieving
Accord,harmonise
,harmonize
Accounts,anecdotes
Accumulation,accretion
Accused,arraigned
,impeached
Accuses,impeaches
Ace,singleton
Achieving,attaining
Achromatic color,whiteness
Acid,sulfurous
,vitriolic
Acknowledging,admitting
Acoustic device,megaphone
Acoustics,phonetics
Acquaint,introduce
Acquit,exculpate
,exonerate
Acrobat,aerialist
Acrobatic,gymnastic
Acrobatic feat,headstand
Acrobatic stunt,cartwheel
Acrobatic stunts,walkovers
Act upon,influence
Acted involuntarily,salivated
Activated,triggered
Activating,actuating
Actors,thespians
Acts involuntarily,salivates
Actualizing,realising
Addle-head,birdbrain
Addressed,harangued
Addresses,harangues
Adept,practiced
Adherents,disciples
Adipose tissue,cellulite
Adjudging,declaring
Adjusted,conformed
Administrator,executive
Administrators,triumvirs
Admittance,accession
Admonishing,reproving
Adolescents,teenagers
Adopting,espousing
Adorable,endearing
Adorned,decorated
Adroitness,dexterity
Adulator,flatterer
Adulteresses,strumpets
Adumbrating,outlining
Advance,encourage
Advancing,promoting
Adventure stories,thrillers
Adventures,escapades
Advertise,publicize
Advised,suggested
Advising,apprizing
,notifying
,proposing
Advocate,recommend
Affectation,mannerism
Affixing,appending
Affront,indignity
Agglomerated,clustered
Aggregator,collector
Aggressiveness,militancy
Aggressor,assailant
,assaulter
Aggressors,attackers
Agitating,fomenting
,provoking
Agonising,harrowing
,torturing
,torturous
Agony,suffering
Agreed,concurred
Agreement,consensus
Agriculture,husbandry
Aide,auxiliary
Aiding,assisting
Ailment,complaint
Aim,intention
,objective
Aimed,purported
Aiming,directing
Air letters,aerograms
Air passages,breathers
Air-raid shelter,bombproof
Airfields,airstrips
Airport,aerodrome
Airports,airdromes
Airship,dirigible
Alarmed,horrified
Alarms,horrifies
Album,scrapbook
Alcohol,glycerine
Alertness,vigilance
Alien,foreigner
Alienate,disaffect
Alienated,estranged
Alienates,estranges
Aligning,adjusting
Alignment,coalition
Alimentary paste,dumplings
Allele,recessive
Alleviated,palliated
Alleviates,palliates
Alleviating,relieving
Allocate,apportion
Allocation,parceling
Allowed,permitted
Almost,virtually
Am the same,coincided
Am uncomfortably hot,sweltered
Amalgamated,coalesced
Amateurish,unskilled
Amaze,dumbfound
Amazed,astounded
,flummoxed
,mystified
,perplexed
Amazes,bewilders
,flummoxes
,mystifies
,nonpluses
,perplexes
,stupefies
Ambiguous,equivocal
Ambition,emulation
Ambush,bushwhack
Ambushed,scuppered
Ambushing,waylaying
Ameliorating,improving
Ammunition,cartridge
Among the people,popularly
Amorphous,shapeless
Amphetamine,dexedrine
Ample,plenteous
,plentiful
Amplified,magnified
Amplifies,magnifies
Amusing,diverting
Anachronism,mistiming
Anarchists,nihilists
Ancestor,ascendant
Ancestries,pedigrees
Ancestry,bloodline
,parentage
Androids,humanoids
Angelic,saintlike
Anglicism,briticism
Anguished,tormented
Angular distance,longitude
Animal fiber,horsehair
Animal pigment,bilirubin
Animal product,ambergris
Animal scientist,zoologist
Animals,creatures
Animating,inspiring
Animator,energiser
,energizer
Annealing,tempering
Annihilate,eradicate
Annihilated,decimated
Annihilates,decimates
Anniversaries,birthdays
Annoyed,irritated
Annoying,pestering
,vexatious
Annoys,irritates
Ant lion,doodlebug
Antecedents,ancestors
Anthropology,ethnology
Antibody,antitoxin
Antic,fantastic
Anticipated,foreboded
,predicted
Anticipates,forebodes
,foretells
Anticipating,expecting
Anticoagulants,warfarins
Antitoxin,antivenin
Apartment,penthouse
Appalling,dismaying
,outraging
Apparently,seemingly
Appeared like,resembled
Appears like,resembles
Appeased,mollified
Appeases,mollifies
Appeasing,assuaging
,pacifying
,placating
,placatory
Appendage,extremity
,tailpiece
Appendages,handholds
Appetizer,antipasto
Apple polisher,groveller
Apple polishers,grovelers
Applying,employing
,utilising
,utilizing
Apportioned,allocated
Apportions,allocates
Apposite,pertinent
Appreciator,oenophile
Appropriated,earmarked
Appropriating,reserving
Appropriation,borrowing
Approves,sanctions
Appurtenant,ancillary
Aquatic bird,waterfowl
Aquatic mammals,cetaceans
Arachnids,scorpions
Arbitrate,intercede
Arbitrating,mediating
Arching,cambering
Arduous,gruelling
,laborious
,punishing
Arguers,wranglers
Arguing,defending
Argument,statement
Aright,correctly
Arise,originate
Aristocrat,patrician
Armchairs,recliners
Arming,equipping
Army unit,battalion
Army units,divisions
,vanguards
Arousal,inflaming
Arranger,organiser
,organizer
Arrays,panoplies
Arrival,latecomer
Article,breakable
Articles,offprints
Articulate,pronounce
Artificial lake,reservoir
Artificial language,esperanto
Artillery fire,cannonade
Artless,ingenuous
Artlessness,innocence
Ascendancy,dominance
Ascent,acclivity
Ascetic,abstainer
Ash-blonde,towheaded
Asked,consulted
Asking,enquiring
,inquiring
Asphyxiate,suffocate
Aspirants,wannabees
Aspire,overshoot
Assailant,aggressor
Assemblage,gathering
Assent,acquiesce
Assertion,testimony
Assessed,appraised
,evaluated
Assesses,appraises
,evaluates
Assessment,appraisal
Assign,attribute
Assigning,allotting
,ascribing
Associate,bedfellow
Associates,shipmates
Assort,affiliate
Assumed,pretended
Assumption,condition
Astonishment,amazement
Astronomer,stargazer
Astrophysics,cosmogony
,cosmology
Asylum,sanctuary
At the beginning,initially
Athletic,acrobatic
Athletic contest,decathlon
Atoning,expiating
Atrocious,monstrous
Atrociously,abysmally
Atrocity,barbarity
Attached,connected
Attack,hysterics
Attempt,endeavour
,undertake
Attested,certified
Attests,certifies
Attraction,magnetism
Audacious,dauntless
Auditors,listeners
Authentic,veritable
Authorised,empowered
Authority,abrogator
,liturgist
Auto manufacturers,carmakers
Automobiles,motorcars
Avenge,retaliate
Aversion,antipathy
Avid,devouring
Avidity,eagerness
Avoiding,debarring
,obviating
Aware,cognisant
,cognizant
Babbled,blathered
Babbler,chatterer
Baboons,mandrills
Baby beds,bassinets
,carrycots
Bacchanalian,carousing
Back,rearwards
Back streets,alleyways
Backbiter,slanderer
Backbones,linchpins
,mainstays
Backed up,supported
Backing,patronage
Backpack,haversack
Backpacks,knapsacks
,rucksacks
Backwoods,boondocks
Bad blood,animosity
Bad persons,polluters
Bade,entreated
Badger dog,dachshund
Badmouthing,traducing
Bait,tantalise
,tantalize
Balconies,galleries
Baleen,whalebone
Baleen whale,razorback
Ball,cotillion
Ball-shaped,orbicular
Ballad makers,songsters
Ballerinas,danseuses
Ballet position,arabesque
Banal,hackneyed
Banging,battering
Bangles,bracelets
Banish,blackball
,ostracise
,ostracize
Banishment,ostracism
Banister,balusters
Banisters,handrails
Banknote,greenback
Bantering,facetious
Banters,backchats
Baptises,christens
Bar chart,histogram
Barbarism,brutality
Bargaining,dickering
,wrangling
Barge,houseboat
Barges,flatboats
Baring,stripping
Barman,bartender
Barred,blockaded
Barren,wasteland
Barrier,roadblock
Barroom,speakeasy
Basics,rudiments
Basins,birdbaths
Bath linen,washcloth
Bathing costumes,swimsuits
Battle royal,scrimmage
Beam scale,steelyard
Bean trees,tamarinds
Bearded,whiskered
Bears,tolerates
Beating,hammering
Beau,boyfriend
Becalming,steadying
Becoming bony,ossifying
Bedevilled,crucified
Bedevils,crucifies
Bedspreads,coverlets
Beef cattle,shorthorn
Beefs,longhorns
Beefy,strapping
Beekeepers,apiarists
Befogged,befuddled
Befuddles,confounds
Beg,importune
,panhandle
Began,commenced
Beggar,mendicant
Beginning,emergence
,threshold
Begins,commences
Beguiled,entranced
Beguiles,hoodwinks
Behavior,demeanour
,propriety
Beholders,observers
Belfry,campanile
Believed likely,suspected
Believer,worshiper
Belittled,derogated
Belittles,derogates
Belligerently,hostilely
Bellowing,hollering
Bemoaning,bewailing
Bench,banquette
Benefices,sinecures
Beneficiary,pensioner
Beseeching,imploring
Bespeaks,indicates
Bespoke,indicated
Bestially,brutishly
Bestowal,conferral
Betiding,befalling
Betrayals,perfidies
Betrayers,informers
Beverage,drinkable
Bewailing,bemoaning
Bias,prejudice
Bible,scripture
Bickering,quibbling
Bickers,pettifogs
Bicuspids,premolars
Bicycle,backpedal
Bid,subscribe
Bidding,dictation
Bids,beseeches
Big money,megabucks
Bigotry,dogmatism
Billions,milliards
Billy,truncheon
Binding,bandaging
Birdhouses,dovecotes
Bisexuality,androgyny
Bit-by-bit,piecemeal
Bivalves,escallops
Bizarre,eccentric
Black larches,tamaracks
Blackouts,brownouts
Blamed,goddamned
Blanching agents,whiteners
Blank space,indention
Blare,cacophony
Blatant,clamorous
Blessedness,beatitude
Blessing,anointing
,approving
Blizzard,snowstorm
Block up,barricade
Blockheads,numskulls
Blood feuds,vendettas
Blossoming,flowering
Blotchy,splotched
Blots,splotches
Blow,sideswipe
Blowouts,walkaways
Blue cheese,roquefort
Blunders,pratfalls
Bluntly,brusquely
Boarding,embarking
Boas,anacondas
Boasters,braggarts
Boastfulness,vainglory
Boatman,gondolier
Bobby pins,hairgrips
Bode,prefigure
Boded,betokened
,portended
Bodies,fuselages
Bodily fluid,festering
,purulence
Bodily process,expelling
Boding,presaging
Body substance,chromatin
Body waste,excrement
Bog mosses,sphagnums
Bones,castanets
Booklets,brochures
,pamphlets
Booth,tollhouse
Bootleg,moonshine
Boozer,alcoholic
Borders,surrounds
Bore,tolerated
Boringly,tediously
Botanical garden,arboretum
Bother,disoblige
,incommode
Bottle opener,corkscrew
Bottom,underside
Bought,purchased
Bounded,delimited
,trammeled
Bounding,springing
Bounds,ricochets
Bow,genuflect
Bow down,prostrate
Bowdlerise,expurgate
Bowdlerised,castrated
Bowdlerises,castrates
Bowing,obeisance
Bowl,porringer
Boxers,pugilists
Bracelet,watchband
Braggarts,blowhards
Bramble bush,raspberry
Branch,bifurcate
Bravos,assassins
Brazen,barefaced
,bodacious
Breaking down,crumbling
,crumpling
Breaking up,sundering
Breakthrough,discovery
Breathes,hiccoughs
Breathing,hiccuping
,respiring
Breeches,buckskins
Breeding,gentility
Breeding grounds,rookeries
Breeds,engenders
Briar,eglantine
Bribes,kickbacks
Bridgeheads,footholds
Briefly,concisely
Brilliance,splendour
Brine,saltwater
Bringing bad luck,hoodooing
Bringing forth,producing
Brings forth,generates
Broadcasting,rerunning
Broadcasts,televises
Broadsides,handbills
Bronzed,suntanned
Brooder,incubator
Brooding,pondering
Brothels,bordellos
Brother,freemason
Broths,bouillons
Brought forth,generated
Brought to light,unearthed
Browbeating,hectoring
Brows,foreheads
Bruise,contusion
Bruising,contusing
Brush,underwood
Brush kangaroos,wallabies
Brutal,barbarous
,roughshod
Brutality,barbarism
Brutally,viciously
Bubbly,champagne
Buckled under,succumbed
Buddies,sidekicks
Budgerigars,lovebirds
Buffets,credenzas
Bug,beleaguer
Bugaboo,boogeyman
Build,construct
Building block,headstone
Building blocks,keystones
Bulbous plant,amaryllis
,narcissus
Bulge,extrusion
Bullfighters,toreadors
Bullies,hooligans
Bully,muscleman
,roughneck
Bungler,blunderer
Bunglers,stumblers
Bureaucrats,assessors
Burial,interment
Burial chamber,mausoleum
,sepulcher
,sepulchre
Burlap bag,gunnysack
Burner,blowtorch
Burners,blowlamps
Burnt,smoldered
Burrowed,tunnelled
Bursting inward,imploding
Burying,entombing
,interring
Bus,charabanc
Bush,chaparral
Business,processor
Business activity,operation
Businesspersons,exporters
,merchants
Butcher,slaughter
Butcheries,abattoirs
Butting,adjoining
Buyer,purchaser
Buys,purchases
Buzzers,doorbells
Buzzing off,scramming
By and large,generally
Cabaret,nightclub
,nightspot
Cabby,cabdriver
Cabin,stateroom
Cable,telegraph
Cable railway,funicular
Caboose,cookhouse
Cajoled,blarneyed
,inveigled
Cajoles,inveigles
Cajoling,wheedling
Calcium blocker,verapamil
Calcium oxide,quicklime
Calculating,conniving
Calculation,computing
,reckoning
Calculator,estimator
Calculators,actuaries
Calculus,gallstone
Call,telephone
Called,summonsed
Calling,summoning
Calling together,convoking
Callow,unfledged
Calls,summonses
Calm,composure
Camel,dromedary
Campaigner,candidate
Campaigning,candidacy
Cancellation,attainder
Cancer,carcinoma
,leukaemia
Cankerous,ulcerated
Canonised,glorified
Canopies,umbrellas
Cantatas,oratorios
Cants,buzzwords
Canvas,tarpaulin
Canvasser,solicitor
Capacitor,condenser
Capital letter,uppercase
Capital punishment,executing
,execution
Capitalist,bourgeois
Capitalists,investors
Capsule,paintball
Captives,prisoners
Capture,abduction
Captured,bewitched
,enamoured
Captures,bewitches
Capturing,enamoring
Car manufacturer,automaker
Carafes,decanters
Card game,solitaire
Card players,shufflers
Careers,lifeworks
Carefree,unworried
Caretaker,concierge
Carpal bone,trapezoid
Carriages,equipages
Carried through,performed
Carry,piggyback
,transport
Cartridge belt,bandoleer
Carving,scrimshaw
Case in point,precedent
Case shots,canisters
Cast off,exfoliate
,repudiate
Castigate,objurgate
Castigated,chastened
,chastised
Castigates,chastises
Catastrophes,disasters
Cathartics,laxatives
Cause to suffer,persecute
Caused friction,scratched
Causes friction,scratches
Cautiously,carefully
Cavalries,squadrons
Cavalry swords,scimitars
Cavilers,quibblers
Cavorted,frolicked
,rollicked
,skylarked
Ceaseless,incessant
Celebrate,solemnise
,solemnize
Celestial body,planetoid
Cell death,apoptosis
Cemetery,graveyard
Centrifuge,separator
Ceramic ware,porcelain
Ceramic wares,potteries
Certifying,attesting
,licensing
Chalcedony,carnelian
Challenging,ambitious
,disputing
Change integrity,evaporate
Change of color,whitening
Change of direction,turnabout
Change of life,menopause
Change of location,ascension
,spreading
Change of shape,enfolding
Changed by reversal,corrected
Changed integrity,liquefied
,vaporised
Changed magnitude,increased
Changed shape,flattened
,stretched
Changeless,immutable
Changes integrity,liquefies
,vaporises
,vaporizes
Changes magnitude,increases
Changes shape,stretches
Changing by reversal,switching
Changing posture,uncurling
Changing shape,deforming
Changing surface,unfurling
Channels,transmits
Chant,plainsong
Character,lineament
Character sets,alphabets
Characterisation,depiction
Charging,indicting
Charm,captivate
Charmers,smoothies
Charming,capturing
Chasten,castigate
Chatted,confabbed
Chattered,maundered
,palavered
Chattering,gibbering
,prattling
,twaddling
Chatters,chitchats
Chatting,nattering
Chatty,garrulous
,talkative
Cheapskates,tightwads
Cheater,trickster
Cheaters,deceivers
Cheating,jockeying
Checked,chequered
Cheered,lightened
Chemical agent,scavenger
Chemical agents,oxidisers
,oxidizers
Chemical reaction,oxidation
Chemists,druggists
Chess move,checkmate
Chests,toolboxes
Chew,masticate
Chicken,dominique
Chickpeas,garbanzos
Chided,lambasted
Chides,lambastes
Chief,secretary
Child,youngster
Child molesters,pederasts
Childish,infantile
Chimney,stovepipe
Chimney corner,inglenook
Chirpily,buoyantly
Chiselers,swindlers
Chivalrously,gallantly
Chivalry,politesse
Choice,selection
Choker,strangler
Choosing,selecting
Chord,sforzando
Chords,arpeggios
Chortling,chuckling
Christening,baptising
,baptizing
Chromium steel,stainless
Chuckling,chortling
Church,cathedral
Church officer,sacristan
,vestryman
Churches,basilicas
Cilantro,coriander
Cinches,pushovers
Cinematographer,cameraman
Ciphered,encrypted
Circular function,cotangent
Cisterns,cesspools
Citadel,acropolis
Citrus trees,mandarins
City districts,precincts
Claim agents,adjusters
Claimed,arrogated
,professed
Claims,arrogates
,professes
Clambered,scrambled
Clambering,shinnying
Clambers,scrambles
Clapped,applauded
Clarify,elucidate
Clashing,colliding
Classifying,assorting
Clause,escalator
Clay,bentonite
Cleaning lady,charwoman
Clear,unclutter
Clear-cut,trenchant
Cleric,churchman
Cleverness,ingenuity
Cliff,precipice
Climax,culminate
Cloaked,disguised
Clogging,hindering
Closemouthed,secretive
Closets,cupboards
,wardrobes
Closure or blockage,occlusion
Clot,coagulate
Cloth covering,blindfold
Clothes designer,couturier
Cloudbursts,downpours
Clouds,contrails
Clown,harlequin
Clowns,goofballs
Cloyed,surfeited
Clubs,bludgeons
Clutches,embracing
Coalition,alignment
Coastal plain,tidewater
Coasts,seashores
Cobbler,shoemaker
Cocoa,chocolate
Cods,seedcases
Coefficient,weighting
Coelenterate,cnidarian
Coerce,terrorize
Coffin nail,cigarette
Cognisance,awareness
Cognitive state,curiosity
Coif,hairstyle
Coiled,spiralled
Coils,armatures
,solenoids
Colicky,flatulent
Collaborate,cooperate
Collapse,implosion
Collapsing,deflating
Collarbones,clavicles
Collars,neckbands
Collecting,compiling
Collective farms,kibbutzes
Collector,archivist
Colluded,conspired
Colludes,conspires
Colonnade,peristyle
Columns,caryatids
,pilasters
Come up,resurface
Comeback,rejoinder
Comedy,melodrama
,slapstick
Comforting,consoling
Comforts,amenities
Coming back,recurring
Coming into court,appearing
Commandeered,skyjacked
Comment,wisecrack
Commentator,annotator
Commenting,kibitzing
Commiserating,condoling
Committed forever,consigned
Commonplace,platitude
Communicable disease,contagion
Companions,playmates
Comparing,collating
Compartment,cubbyhole
Compass point,northeast
,southeast
,southwest
Compassionately,pityingly
Compelled,obligated
Compels,obligates
Compensation,emolument
Competitor,contender
Competitors,finalists
Complainant,plaintiff
Complaining,grizzling
,kvetching
Completely,sublimely
Completing,finishing
Composites,syndromes
Compounding,combining
Compress,constrict
Comprised,contained
Compulsions,coercions
Compulsory,mandatory
Compute,calculate
Computer codes,addresses
Computer hardware,scheduler
,sequencer
Computer networks,intranets
Con,goldbrick
Con games,flimflams
Concavity,indenture
Conceded,confessed
Concedes,confesses
Conceitedness,posturing
Conceiving,believing
,gestating
Concerned,pertained
Concerted music,polyphony
Concubine,courtesan
Concubines,paramours
Condemn,excoriate
Condenser,capacitor
Conductor,electrode
Conducts business,transacts
Conduits,aqueducts
Confection,sweetmeat
Conference,symposium
Conferrer,presenter
Confessing,conceding
Confidence,assurance
Confinement,committal
Confirmed,validated
Confirms,reasserts
,validates
Confiscate,sequester
Confiscated,impounded
Confuses,befuddles
Confuted,disproved
Confutes,disproves
Conic section,hyperbola
Conjugal,connubial
Conjurers,magicians
Conned,defrauded
Conning,swindling
Conniving,collusive
Conscientiousness,diligence
Conservative,hardliner
Conservatively,guardedly
Conservatives,mossbacks
Conserve,preserves
Considering,regarding
Consoled,comforted
Consortium,syndicate
Conspiring,colluding
Constant,parameter
,unvarying
Constrains,encumbers
Construe,interpret
Consultation,interview
Consumer goods,foodstuff
Consumers,prodigals
Consumes,squanders
Consuming,ingesting
Consumption,ingestion
Contact action,catalysis
Contained,comprised
Contains,comprises
Contaminating,infecting
Contemptuous,insulting
Contend,postulate
Content word,qualifier
Content words,modifiers
Contentious,combative
,litigious
Contiguity,adjacency
Contiguous,immediate
Continued,proceeded
Contraceptives,pessaries
Contradiction,dialectic
Contraption,appliance
Contravened,infringed
Contravenes,infringes
Contributing,conducing
,conducive
,tributary
Contriving,inventing
Control,regulator
Control surfaces,aerofoils
Convenience foods,takeaways
Convents,nunneries
Convert,metricate
,proselyte
Convulsive,spasmodic
Cooked out,barbecued
Cooking,simmering
Cookouts,clambakes
Cooks out,barbecues
Cooperative,concerted
Coordinated,organised
Coordinates,organises
Copies,simulates
Copiousness,abundance
Copycats,emulators
Copying,imitating
Core,substance
Corporate,incarnate
Corporate executive,president
Correct,remediate
Correcting,debugging
,remedying
Correction,amendment
Correspondence,agreement
Corroborated,confirmed
Corroborating,affirming
Corrupt,misdirect
Corrupting,depraving
,vitiating
Coruscating,sparkling
Cosmic times,equinoxes
,solstices
Cottages,bungalows
Cough drops,pastilles
Council,sanhedrin
Council chamber,boardroom
Countable,numerable
Counted,numerated
Counter,tabulator
Counterbalance,equaliser
,equalizer
Counterfeits,forgeries
Counterpane,bedspread
Countersigns,passwords
Counts,numerates
Coups,takeovers
Courage,fortitude
Courier,messenger
Course,appetiser
,appetizer
,racetrack
Court game,badminton
Courtesan,concubine
Courts,tribunals
Covenant,concordat
Cover,encompass
Covered wagon,conestoga
Covetously,enviously
Cowboys,buckaroos
Cracked,roughened
Crackling,crunching
Crackpot,screwball
Cracks,crevasses
Crates,soapboxes
Creaked,screeched
Creaks,screeches
Creased,scrunched
Creases,scrunches
Created,organized
Creates,organizes
Credibly,plausibly
Credits,memorials
Creep,pussyfoot
Crescent roll,croissant
Crest,cockscomb
Cricketer,fieldsman
Cried,blubbered
,exclaimed
Cringed,grovelled
Cringing,flinching
,groveling
,recoiling
Crippling,disabling
Crisis,emergency
Critic,nitpicker
Criticize severely,fulminate
Crock,lampblack
Crooks,criminals
Crooner,balladeer
Crossed,jaywalked
,traversed
Crosses,traverses
Crouching,hunkering
Crude oil,petroleum
Crusaders,reformers
Crush,telescope
Crushed,oppressed
Crushes,oppresses
Crustaceans,barnacles
Crusty,encrusted
Crystal,snowflake
Crystallise,enlighten
Cub,greenhorn
Cubic meter,kiloliter
,kilolitre
Cuckoos,jackasses
Cuddling,snuggling
Cured,recovered
Curing,hardening
Curly endive,radicchio
Currency,modernity
Curse,blaspheme
Curtails,restricts
Curtains,draperies
Cushions,headrests
Custodian,caretaker
Custody,detention
Custom,tradition
Cut off,interrupt
Cut-rate sales,closeouts
Cutely,cunningly
Cuts,incisions
Cuts up,mutilates
Cyclone,hurricane
Dabbled,spattered
Daggers,stilettos
Damage,detriment
Damages,indemnity
Damn,imprecate
Dampened,moistened
Dance halls,ballrooms
Dance steps,moonwalks
Dandies,macaronis
Danseuse,ballerina
Daring,hardihood
,venturous
Dark and gloomy,tenebrous
Darling,favourite
Darted,fluttered
Data processors,computers
Datum,statistic
Dauntless,audacious
Dawns,cockcrows
Days,tomorrows
Daytime,afternoon
Dead bodies,carcasses
Dead reckoning,guesswork
Deadbeat,defaulter
Deadlock,stalemate
Dealer,bargainer
Death,martyrdom
Debauchery,bacchanal
Debilitated,enervated
,enfeebled
Debilitates,enfeebles
Debility,infirmity
Decapitation,beheading
Decide,orientate
Deciding,measuring
,orienting
Declaration,assertion
,manifesto
Declarative,asserting
Declares,canonizes
Declaring,adjudging
Decline in quality,worsening
Decodes,deciphers
Decorators,designers
Decrease,lessening
Decreases,slippages
Decried,condemned
Decriminalised,legalized
Decriminalises,legalizes
Decriminalized,legalised
Decriminalizes,legalises
Deducing,inferring
Deductive reasoning,syllogism
Deducts,subtracts
Deepens,compounds
Deface,disfigure
Defamatory,libellous
Defame,denigrate
Defamed,slandered
Defaming,libelling
,smirching
Defeats,overcomes
Defender,protector
Defenders,guardians
Defenses,apologias
Defiantly aggressive,truculent
Deficit,shortfall
Deficits,shortages
Defied,withstood
Definitely,decidedly
Deformed,distorted
Defy,withstand
Degeneracy,decadence
,decadency
Degraded,debauched
,dissolute
Deiced,defrosted
Deicer,defroster
Dejected,depressed
Dejects,depresses
Delay,extension
Deleterious,injurious
Deletion,censoring
,expunging
Deliberately,advisedly
,purposely
Delightful,delicious
Delighting,revelling
Delivered the goods,succeeded
Delphiniums,larkspurs
Deluding,deceiving
Deluxe,sumptuous
Demand,insisting
,ultimatum
Demanding,requiring
Demeanor,behaviour
Democracies,republics
Democrats,populists
Demolish,pulverise
Demoted,relegated
Demotes,relegates
Denial,disavowal
Denied oneself,abnegated
Denies,withholds
Denies oneself,abnegates
Denigrated,belittled
Denigrates,belittles
Denominate,designate
Dental medicine,dentistry
Denude,defoliate
Department stores,emporiums
Departure,deviation
Depicted,portrayed
Deposits,alluviums
Depots,terminals
Depravity,turpitude
Deprecating,slighting
Depresses,dispirits
Depressing,cheerless
,dejecting
Depression,dejection
,dysphoria
Depriving,bereaving
,divesting
Depriving of freedom,detaining
,interning
Deputed,delegated
Deputes,delegates
Descendants,posterity
Descents,nosedives
Desecration,sacrilege
Deserted,abandoned
Deserters,apostates
,recreants
,renegades
,turncoats
Designating,labelling
Designed,contrived
Designer,architect
,decorator
Designs,contrives
Desisted,abstained
Despairing,desperate
Despondent,heartsick
Despots,autocrats
Detachment,rearguard
Detecting,sleuthing
Detects,discovers
Deteriorating,devolving
Determine,ascertain
Determined,refracted
Determiners,clinchers
Deterrent,hindrance
Detonating,exploding
Detonation,explosion
Detrimentally,harmfully
Devastating,withering
Development,evolution
Devil-may-care,slaphappy
Devoted,dedicated
Devotes,dedicates
Dickered,bargained
Dictate,prescribe
Dictatorship,shogunate
Dictionary,gazetteer
Differently,otherwise
Diffidence,hesitance
,hesitancy
Diffused,permeated
Diffuses,permeates
Diffusing,pervading
Digital computer,mainframe
Dignifying,ennobling
Dilated,distended
Dimension,thickness
Diminishes,decreases
Dining-hall,refectory
Dinner party,beanfeast
Diocese,bishopric
Dip,guacamole
Diplomatic building,consulate
Directing,operating
Directly,forthwith
,instantly
Disabling,crippling
Disaffected,alienated
Disaffects,alienates
Disagreed,dissented
Disagreeing,differing
Disappearance,vanishing
Disappearing,absenting
Disarray,confusion
Disaster,cataclysm
Disbelieving,skeptical
Discarding,disposing
Disciplinarians,martinets
Discipline,bailiwick
Disconcerting,upsetting
Disconnected,uncoupled
,unplugged
Disconnects,uncouples
Discounts,dismisses
Discouraging,deterring
Discoverers,inventors
Discredit,disrepute
Discreteness,severalty
Discriminate,segregate
Disentangle,extricate
Disentangled,unsnarled
Disentangling,ravelling
Disequilibrium,imbalance
,unbalance
Disgrace,dishonour
Disgraces,dishonors
Disharmonious,dissonant
Dishonored,disgraced
Dishrag,dishcloth
Disinfectant,germicide
Disinheriting,disowning
Disjointing,divorcing
Dislocation,breakdown
Dismaying,appalling
Dismissed from work,downsized
Dismisses from work,downsizes
Dismounting,unhorsing
Disparage,deprecate
Dispersed,scattered
Displacement,amplitude
Displayed,exhibited
Disproving,confuting
Dispute,challenge
Disregarded,forgotten
Disrepute,discredit
Disrespect,blasphemy
Disruptive,turbulent
Dissect,anatomise
,anatomize
Dissenter,dissident
,protester
Dissenters,objectors
Dissident,dissenter
Dissolved,disbanded
Distill,sublimate
Distilled,condensed
Distils,condenses
Distinguished,discerned
Distorted,falsified
,malformed
,misshapen
Distorts,falsifies
Distressingly,painfully
Distributed,dispensed
Distributes,dispenses
Distribution,assigning
District,territory
Disturbance,commotion
,kerfuffle
Disturbing,troubling
Dive,jackknife
Diversely,variously
Diversify,variegate
Divested,defrocked
,unfrocked
Divide,balkanize
Dividend,numerator
Divorces,disjoints
Doctor,physician
Dolls,golliwogs
Dominated,prevailed
Donor,conferrer
Doodad,doohickey
,thingummy
Doodles,scrabbles
Dooming,destining
Dopes,locoweeds
Double-dealing,duplicity
Doubting,sceptical
Downers,sedatives
Draft horse,percheron
Draw,delineate
,unsheathe
Draw out,temporise
,temporize
Drawing pin,thumbtack
Drawn,described
Draws,describes
Dream,nightmare
Dreams,stargazes
Dreamt,stargazed
Dress shops,boutiques
Dress suits,tailcoats
Dressed,appareled
Dresses,dandifies
Dribbling,trickling
Drier,desiccant
Drift,impulsion
Driven away,dispelled
Drivers,teamsters
Dropped,plummeted
Dropsical,edematous
Drowns,submerges
Drudging,labouring
Drunken revelries,debauches
Dry run,rehearsal
Drywall,wallboard
Duality,dichotomy
Dumb show,pantomime
Dumbfounded,stupefied
Dunce,blockhead
Dunces,boneheads
,lunkheads
Dung,droppings
Dungeon,oubliette
Dusk,nightfall
Duster,sandstorm
Dwelt,consisted
Dying,deceasing
,perishing
Dynamite,gelignite
Earnest,heartfelt
Earnestly,seriously
Earning,garnering
Earpiece,headphone
Earth science,geography
Earthing,grounding
Easily approached,reachable
Easily ignited,flammable
Ebullient,exuberant
Economic condition,recession
Economic process,deflation
Ecstatic,rapturous
,rhapsodic
Eddy,whirlpool
Edges,roadsides
Edible fat,drippings
Editing,redaction
Educator,pedagogue
Effective,efficient
Effeminate,sissified
Efficient,effective
Effigy,scarecrow
Effusions,outbursts
Egg-laying,oviparous
Egotist,egomaniac
,swellhead
Egotistically,selfishly
Ejecting,ovulating
Elaborate,expatiate
,lucubrate
Elaborated,expounded
Elaborateness,intricacy
Elder,presbyter
Elected official,selectman
Electric eye,photocell
Electricity,galvanism
Electrifying,thrilling
Electronic device,trackball
Electronic equipment,amplifier
,circuitry
,scrambler
Elucidated,clarified
Elucidates,clarifies
Emaciated,macerated
Emaciates,macerates
Emancipated,liberated
Emancipates,liberates
Embarrassed,chagrined
Embezzle,defalcate
Embezzler,peculator
Emblems,colophons
Embodied,corporate
Emboldened,heartened
Embroiled,entangled
Embroilment,imbroglio
Emission,emanation
Emotional persons,spitfires
Emotional state,happiness
Emotionally purging,releasing
Emphasis,vehemence
Emphasise,underline
Emphasizing,accenting
,stressing
Empty tombs,cenotaphs
Enacting,ordaining
Enclosed,enveloped
Encouragement,fostering
Encrypting,ciphering
Encumber,constrain
End,terminate
Endangers,threatens
Ended,concluded
Endocrine gland,pituitary
Endocrine glands,prostates
Endowing,investing
Ends,epilogues
Endurance contests,marathons
Energisers,animators
Engagement,betrothal
Engagingly,winsomely
Engorged,congested
Engraved,inscribed
Engraves,inscribes
Enhances,heightens
Enigmas,mysteries
Enlargement,expansion
Enlivening,animating
Ennobles,dignifies
Enrolled,recruited
Ensnared,entrapped
Entail,implicate
Entangled,embroiled
Entangling,enmeshing
Enterprises,endeavors
Entertainer,bombshell
,performer
Entertainment,amusement
,nightlife
Enthusiasts,partisans
Entrance,admission
,incursion
,irruption
Entrapping,ensnaring
Entry,unveiling
Enumerable,countable
Enumerating,itemising
,itemizing
Enumeration,numbering
Envelopment,enclosing
,enclosure
Envisaging,imagining
Envisioning,picturing
Epitome,prototype
Epitomising,typifying
Epoch in Tertiary,oligocene
Equation,quadratic
Equine distemper,strangles
Equivocal,ambiguous
Erosion,attrition
Erratic,mercurial
Escalate,intensify
Escapade,adventure
Escape,jailbreak
Escort,bodyguard
Escorts,outriders
Essentially,basically
Establish,institute
Establishing,launching
Establishment,formation
,poorhouse
Esteemed,respected
Estrogen antagonist,tamoxifen
Eternal,perpetual
,unceasing
Etiquette,punctilio
Evaluating,assessing
Everyday,quotidian
Evidently,obviously
Evinced,expressed
Evinces,expresses
Evolved,developed
Exacerbate,aggravate
Exactly,precisely
Exaggerate,overstate
Exaggerated,overdrawn
Exaggerates,overdraws
Exaggeration,hyperbole
Exalt,inebriate
Exalting,extolling
Exalts,beatifies
,glorifies
Examine,catechize
Examining,analysing
,analyzing
Examining by touch,fingering
Example,archetype
,microcosm
Examples,specimens
,templates
Exasperating,maddening
Exceed,transcend
Excelled,surpassed
Excels,surpasses
Excepting,demurring
,excluding
Excess,redundant
Excite,stimulate
Excluding,excepting
Excruciating,agonising
,agonizing
Executed,fulfilled
Exercise device,treadmill
Exertion,straining
Exhausting,depleting
,frazzling
,tuckering
Exhibited,displayed
Exhilarated,gladdened
Exhumes,disinters
Exotic dancers,strippers
Expedition,excursion
Expense,disbursal
Experience,woodcraft
Explanation,rationale
Exploded,detonated
Explodes,detonates
Explosive compound,plastique
Explosive compounds,dynamites
Explosive device,detonator
Exponent,logarithm
Exposed,muckraked
,pilloried
Exposes,muckrakes
,pillories
Expostulation,objection
Exposure,debunking
,unmasking
Expressing,conveying
Expressing emotion,lamenting
Expressways,autobahns
,motorways
Extemporaneous,offhanded
Extemporise,improvise
Extended,broadened
,prolonged
Extenuated,mitigated
Extenuates,mitigates
External respiration,breathing
Extinguishing,quenching
Extremely difficult,herculean
Extremely joyful,overjoyed
Extricated,untangled
Extricates,untangles
Exuberant,ebullient
Exultant,rejoicing
,triumphal
Eyeglasses,lorgnette
Fabricated,fictional
Faces,confronts
Facetious,bantering
Facial expressions,emoticons
Facial hair,moustache
Facial hairs,mustaches
Factor,component
Factories,canneries
,foundries
Factory,sweatshop
Faculty member,professor
Faded away,dissolved
Fades away,dissolves
Failures,downfalls
Fair sex,womanhood
Fair to middling,tolerable
Faiths,religions
Falcon,peregrine
Fallen,descended
Falling out,severance
False beliefs,fallacies
Faltered,stammered
Faltering,stumbling
Family tree,genealogy
Famous person,celebrity
Fancies,envisions
Fancy,visualise
,visualize
Fancy up,overdress
Fanning out,diffusing
Fantastic,grotesque
,wonderful
Fantasy world,fairyland
Farcical,ludicrous
Farm animal,livestock
Farm machine,harvester
Farm machines,haymakers
,thrashers
,threshers
Farm worker,dairymaid
Farm workers,milkmaids
Fascinate,spellbind
Fascinated,intrigued
Fascinates,intrigues
Fascinating,absorbing
Fashion designer,costumier
Fashion model,mannequin
Fastening,soldering
Fates,destinies
Fathom,penetrate
Fatigue,weariness
Fatigued,exhausted
Fatuousness,silliness
Faucets,stopcocks
Faulty,defective
Faux,simulated
Fazes,unsettles
Feathers,scapulars
Fed up,disgusted
Feed,provender
Feeds back,resubmits
Feldspar,moonstone
Feller,lumberman
Felling,poleaxing
Fellow,companion
Fellow worker,colleague
Felony,extortion
Female horse,broodmare
Femur,thighbone
Fencer,swordsman
Fern ally,horsetail
Fertility,birthrate
Fertilize,pollinate
Feudal lords,seigneurs
,seigniors
Fiber bundles,fascicles
Fibrous tissue,trabecula
Fiddler,violinist
Field,firebreak
,fireguard
Field games,footballs
Fierce,ferocious
Fighters,kamikazes
Figurine,statuette
Filched,purloined
Filching,pilfering
Files,registers
Film industry,bollywood
Filter,percolate
Filters,strainers
Final judgment,acquittal
Financial officer,treasurer
Find,determine
Finds,witnesses
Finesse,diplomacy
Finger plate,scutcheon
Finished,completed
Finishes,completes
,standoffs
Finishing,shoeshine
Fired,dismissed
Fires,smoulders
Fireworks,sparklers
Firm,publisher
,steadfast
Firmware,microcode
First balcony,mezzanine
First-class,excellent
Fiscal,financial
Fish duck,merganser
Fish tanks,aquariums
Fit to fly,airworthy
Fits,dovetails
Fixed firmly,ensconced
Fixed-point parts,mantissas
Fixes firmly,ensconces
Fixing,fastening
,repairing
Fixing agents,fixatives
Fixing up,arranging
Flagrant,egregious
Flaps,coattails
,codpieces
Flash,lightning
Flatfoot,patrolman
Flatterers,adulators
Flattering,adulating
,kowtowing
,truckling
Flattery,adulation
Flatworm,trematode
Flavoring,seasoning
Fleeting,momentary
Fleets,flotillas
Fleshing out,fattening
Flint,firestone
Flips,somersets
Flirt,butterfly
,philander
Flooded,inundated
Floppies,diskettes
Flourishing,expanding
Flow,effluence
Flowering,unfolding
Flowing together,confluent
Flu,influenza
Fluency,eloquence
Flushing,reddening
,suffusing
Flute players,flautists
Fluttered,flickered
Flyer,broadside
Focus,centering
Foes,besiegers
Fold,corrugate
Fold inwards,introvert
Folder,matchbook
Followed,postdated
Follows,postdates
Folly,stupidity
Fondling,caressing
Fonts,typefaces
Foods,nutrients
Foolproof,unfailing
Foot soldier,musketeer
Football fields,gridirons
Foppish,dandified
Forbid,interdict
,proscribe
Forbids,disallows
,prohibits
Force,personnel
,steamroll
Forcing,impelling
Forcing back,repelling
Forecaster,predictor
Forefather,patriarch
Foregoing,preceding
Foreperson,forewoman
Forerunner,precursor
Forestalled,prevented
Forestalling,obviation
Foretell,harbinger
Foretelling,heralding
,horoscope
,prognosis
Forever,eternally
Fork,branching
Form into grains,granulate
Former,erstwhile
Formidable,unnerving
Formless,amorphous
Fornicator,adulterer
Forswore,retracted
Forte,specialty
Fortified wines,muscatels
Forts,garrisons
Fortuitous,causeless
Fortune telling,palmistry
Forward-moving,advancing
Forwards,frontward
Fostered,furthered
Fouling,polluting
Found,establish
,witnessed
Founder,coloniser
,colonizer
Fractiously,peevishly
Fragmented,disunited
Frangibility,fragility
Fraud,pretender
Frauds,impostors
Free from admixture,unalloyed
Free from extremes,temperate
Free of deceit,guileless
Free weights,dumbbells
Freeing of lice,delousing
Frees somebody,disabuses
French breads,baguettes
Frequency,incidence
Freshen,ventilate
Freshen up,refurbish
Freshwater breams,bluegills
Friar preacher,dominican
Fricative consonants,sibilants
Frighten,terrorise
Frightened,terrified
Frightens,terrifies
Fringe,periphery
Frisky,kittenish
Frolic,horseplay
Frolicking,cavorting
Fronts,foreparts
Frozen desserts,lollipops
Fruit drink,orangeade
Fruit drinks,lemonades
Fruitcakes,crackpots
Frustrating,scotching
Frustration,thwarting
Frying,frizzling
Fulfilled,satisfied
Fulfills,satisfies
Full supply,plenitude
Functionaries,officials
Funds,bankrolls
Funnily,strangely
Funny,laughable
Funny farms,madhouses
,nuthouses
Furnishing,trappings
Fuss-budget,worrywart
Futile,fruitless
Gaiety,merriment
Galas,jamborees
Galvanising,startling
Game equipment,horseshoe
Gangrenous,mortified
Garbage trucks,dustcarts
Gargle,mouthwash
Garrulity,loquacity
Gate,tailboard
,turnstile
Gates,turnpikes
Gave up,forfeited
Gazelle,springbok
Gears,cogwheels
Gelatinous,jellylike
General officer,brigadier
Generalization,principle
Genetic,inherited
Genius,sensation
,superstar
Genuine,unfeigned
Geographic point,epicenter
,epicentre
,workplace
Geological formation,foreshore
,lakefront
Germination,sprouting
Gerontological,geriatric
Gestated,conceived
Gestates,conceives
Getting,acquiring
Getting around,bypassing
Getting off,deplaning
Getting something,receiving
Getup,trousseau
Gift,endowment
Giggling,tittering
Give back,reimburse
Giving birth,farrowing
Giving out,radiating
Giving suck,lactating
Gleaned,harvested
Glide,snowboard
Glider,sailplane
Globular,spherical
Glorified,canonised
,canonized
Glowering,saturnine
Glutting,engorging
Gluttons,gourmands
Go around,circulate
Go ashore,disembark
Goalless,scoreless
Gobs,seafarers
Goes along,continues
Going,departure
Going against,violating
Going ashore,debarking
Going away,departing
Going bad,misfiring
Going down,cascading
Gone along,continued
Gone off,absconded
Good examples,exemplars
Good-time,convivial
Got down,swallowed
Gouging,extorting
Governed,regulated
Governs,regulates
Graces,decorates
Grammatical relation,inflexion
Grant,vouchsafe
Granting,forgiving
Grants,subsidies
Graphic symbol,subscript
Grappling,wrestling
Grasp,apprehend
Grasping,intuiting
Grasps,tentacles
Gratification,satiation
Greasy,sebaceous
Great ape,orangutan
Greatly pleased,delighted
Greenbacks,banknotes
Greet,recognise
Grief,heartache
Grieving,sorrowing
Grind down,tyrannise
,tyrannize
Gristle,cartilage
Groove,striation
Grossness,vulgarity
Ground,travailed
Groundhog,woodchuck
Group discussions,pretrials
Grouse,ptarmigan
Growing old,senescent
Grudge,grievance
Guardians,defenders
Guessing,supposing
Guide,manoeuvre
Guides,cicerones
,maneuvers
Gullet,esophagus
Gummed label,bookplate
Gun,artillery
Gunfights,shootouts
Gut,intestine
Gymnastic exercise,handstand
Gypsum,alabaster
Gypsy,itinerant
Haberdashers,clothiers
Habit-forming,addictive
Habitual,customary
Habituation,addiction
Hailed,acclaimed
Hairdos,coiffures
Half a dozen,sextuplet
Half steps,semitones
Hall,vestibule
Halls,anterooms
Handicapped person,paralytic
Handicapped persons,amnesiacs
Handkerchiefs,bandannas
Handle-bars,mustachio
Handling,treatment
Handrail,bannister
Handrails,banisters
Handsome,bounteous
,bountiful
Happiness,belonging
Hard,difficult
Hard-nosed,practical
Hardship,adversity
Harems,seraglios
Harked,hearkened
Harmfulness,virulence
Harmonising,according
Hastened,expedited
Hastens,expedites
Hastily,hurriedly
Hatchets,tomahawks
Hatred,despising
Hatters,milliners
Haughtiness,arrogance
Haunting,obsessing
Have sex,fornicate
Hayricks,haystacks
Hazarding,venturing
Head registers,falsettos
Headaches,migraines
Headphones,earpieces
Heady,judicious
Healer,therapist
Health professional,caregiver
Heartens,emboldens
Hearth,fireplace
Heartily,cordially
Heat-generating,calorific
Heater,convector
Heating,calcining
Heavenly,celestial
Heavens,firmament
Heavy hydrogen,deuterium
Hedge,windbreak
Hedgehog,porcupine
Hedonistic,epicurean
Heightening,enhancing
Heir,inheritor
Helical,spiraling
Helicopter,eggbeater
Helmet flower,monkshood
Helmsman,steersman
Helper,assistant
Hence,therefore
Hepatic,liverwort
Herdsman,swineherd
Heretical,heterodox
Hermit,anchorite
Heroism,gallantry
Hesitation,faltering
Heterodox,heretical
Hiatus,abatement
Hidden,concealed
Hiding places,hideaways
High-up,dignitary
Higher status,seniority
Highly,extremely
Hinder,interfere
Hindrance,deterrent
Hinterland,backwoods
Historic period,antiquity
History,etymology
Hit-or-miss,haphazard
Hits the books,memorises
,memorizes
Hives,urticaria
Hoarding,billboard
Hoarseness,huskiness
Hobbies,sidelines
Hobby,avocation
Holding,retention
Holding back within,retaining
Holding devices,pullbacks
Holding out,resisting
Holds back,restrains
Holds dear,cherishes
Holiday,honeymoon
Holler,bellowing
,bellyache
Hollow,chuckhole
Hollows,wormholes
Homemaker,housewife
Homes,domiciles
Homesteaders,squatters
Homicidal,murderous
Honest,honorable
Honeymooners,newlyweds
Honorees,laureates
Honors,accolades
Hooey,poppycock
Hoofed mammals,ungulates
Hooking,gazumping
Hooliganism,vandalism
Hooter,schnozzle
Hopeful,promising
Horizontal surfaces,platforms
Hormone,endocrine
Horrible,frightful
Horridly,hideously
Horror,repulsion
,revulsion
Horse parsley,alexander
Horseman,postilion
Horticulture,gardening
Hospital,infirmary
Hostler,stableman
Hotheaded,irascible
Hots up,overheats
Householder,homeowner
Housewife,homemaker
Housing,crankcase
Hover,vacillate
Howl,ululation
Howling,ululating
Hubbubs,brouhahas
Hue and cry,clamoring
Humble,humiliate
Humbles,mortifies
Humbling,demeaning
Humidity,mugginess
Humongous,walloping
Humor,witticism
Humoring,indulging
Hunch,suspicion
Hung,suspended
Hurrying,hastening
Hush,stillness
Hustlers,slatterns
Hybridised,crossbred
,interbred
Hydrants,fireplugs
Hymns,canticles
Hypes,ballyhoos
Hypnotic,soporific
Hypnotise,mesmerise
Ice,hailstone
Ideal,nonpareil
Identifies,typecasts
Idiots,imbeciles
Idle,unfounded
Idled,stagnated
Idlers,layabouts
Idles,stagnates
Idolisation,adoration
If nothing else,leastwise
Ignorance,unknowing
Ignorant,unlearned
Ignore,disregard
Ignored,neglected
Ignores,discounts
Ill fame,notoriety
Ill health,infection
Ill-conceived,misguided
Illegally,lawlessly
Illegitimately,illicitly
Illustrate,exemplify
Images,sonograms
Imaginary place,dreamland
Imagination,evocation
Imaginative,inventive
Imagined,envisaged
Imagines,envisages
Imbibers,carousers
Imitating,emulating
,mimicking
Imminent,impending
Immobilized,paralysed
,paralyzed
Immobilizes,paralyses
,paralyzes
Immunity,exemption
Impairs,deflowers
Impeccable,faultless
Impecunious,penniless
Impedes,obstructs
Impermanent,temporary
Implanting,embedding
Implementing,enforcing
Importance,greatness
Important person,socialite
Important persons,nepotists
Importing,smuggling
Imposed,inflicted
Impossible to sell,unsalable
Impoverished,destitute
Improve,meliorate
Improvised,makeshift
Inanely,fatuously
Incarceration,captivity
Incendiaries,arsonists
Incentive,motivator
Incessant,ceaseless
Inchoate,incipient
Incidents,sideshows
Incineration,cremation
Incite,instigate
Inconvenience,worriment
Incorporate,integrate
Increase fourfold,quadruple
Incredulity,disbelief
Incriminate,inculpate
Indefensible,untenable
Indescribable,ineffable
Indescribably,ineffably
Index,indicator
Indicators,tidemarks
Indifferent,apathetic
Indigestion,dyspepsia
Indispensable,essential
Indistinguishable,identical
Indoor gardens,hothouses
Inducement,incentive
Indulging,pampering
,wallowing
Industriousness,assiduity
Inedible,uneatable
Inequality,disparity
Infamous,notorious
Infectious disease,dysentery
Infernally,hellishly
Infernos,hellholes
Infinitely,endlessly
Infirmaries,hospitals
Inflammatory disease,arthritis
Inflexibly,adamantly
Influenced,militated
Influences,militates
Information,stimulant
Information measure,bandwidth
Informers,betrayers
,squealers
Infotainment,docudrama
Infuse,inculcate
Ingrained,implanted
Inherent aptitudes,instincts
Inheritance,patrimony
Inhibited,conquered
Initiation,induction
Initiatory,inaugural
Injected,mainlined
Injects,mainlines
Inkblot test,rorschach
Inkiness,blackness
Inkwells,inkstands
Inlay,marquetry
,parquetry
Inmate,inpatient
Inn,roadhouse
Innocent,guiltless
Innovation,invention
Innumerable,countless
,uncounted
Inordinate,excessive
Inquisitive,wondering
Inscribing,engraving
Inscription,lettering
Insecticide,malathion
,parathion
Inserted,instilled
Insertion,injection
Insight,brainwave
Insolence,impudence
Inspired,enlivened
Instance of change,variation
Instant,twinkling
Instigator,firebrand
Instill,transfuse
Instruction,education
Instrumentalists,musicians
Insubordination,contumacy
Insult,contumely
Intense or sharp,exquisite
Intensified,escalated
,redoubled
Intensifies,escalates
,redoubles
Intensifying,deepening
Interbreed,hybridise
,hybridize
Intercede,arbitrate
Intercessors,mediators
Interdependence,symbiosis
Interlopers,intruders
Interpreted,construed
Interprets,construes
Intimate,insinuate
Intoxication,poisoning
Intrigue,fascinate
Introduce,interlard
,interpose
Introduce semen into,fertilise
Introduced,innovated
Introduces,acquaints
,innovates
Introducing,inserting
Intuition,immediacy
Invalidated,nullified
Invalidates,nullifies
Invalidating,annulling
Invaluable,priceless
Invasion,intrusion
Invent,formulate
Inventor,artificer
Investigator,ombudsman
Investigators,examiners
Investing,arbitrage
Invigorated,refreshed
Invigoration,animation
Invoking,conjuring
Iota,scintilla
Irascible,hotheaded
Iron ore,haematite
,magnetite
Irreproachable,blameless
Irritability,petulance
Irritable,fractious
Irritation,annoyance
Isolated,separated
Itemize,enumerate
Jab,thrusting
Jail,workhouse
Jail cell,guardroom
Jailbreaks,breakouts
Jails,imprisons
Jambs,doorposts
Jawbones,mandibles
Jazz around,gallivant
Jeeringly,mockingly
Jelled,congealed
Jet engines,turbofans
Jewelries,necklaces
Jewelry maker,goldsmith
Jimmies,sprinkles
Jinrikishas,rickshaws
Joined,unionised
,unionized
Joins,unionises
,unionizes
Joyously,gleefully
Judge,evaluator
Judged,estimated
Judges,estimates
Judicial decision,dismissal
Juncos,snowbirds
Junction,crossroad
Junctures,occasions
Junk pile,scrapheap
Juror,jurywoman
Justified,explained
,warranted
Justify,vindicate
Keenness,sharpness
Keeping apart,isolating
Keeps,maintains
Keepsakes,souvenirs
Kennels,doghouses
Kept up,sustained
Kerchief,headscarf
Key,backspace
Kicking upstairs,elevating
Kidnappers,abductors
Kidnapping,abducting
Kidney disease,nephritis
Killers,poisoners
,regicides
Kitchen utensils,cookwares
,squeezers
Knapsacks,backpacks
Knee bend,squatting
Knolls,molehills
Know nothing,ignoramus
Knowingly,wittingly
Knowledge,cognition
Lacing,entwining
Lacking,deficient
Lacking flavor,tasteless
Lacking teeth,toothless
Lampooned,satirised
,satirized
Lampoons,satirises
,satirizes
Land rail,corncrake
Landed,undershot
Landed estate,leasehold
Landed estates,freeholds
,haciendas
Lapse,backslide
,reversion
,reverting
Larcenies,robberies
Large number,multitude
Lasting,permanent
Later,afterward
Laudably,admirably
Laughed,convulsed
,snickered
Laughs,convulses
Laundry,washables
Laurel wreath,medallion
Lavatories,washrooms
Lavish,unsparing
Law officer,policeman
Lawgivers,lawmakers
Lawlessly,illegally
Lawmakers,lawgivers
Lawyers,attorneys
Laxly,leniently
Laying waste,ruination
Layman,layperson
Laziness,indolence
Lead,spearhead
Learned persons,polymaths
Learnedly,eruditely
Learning,erudition
Leased,chartered
Leaven,sourdough
Leeks,scallions
Left,remaining
Left-handed pitchers,southpaws
Left-luggage office,checkroom
Legalized,monetised
,monetized
Legalizes,monetises
,monetizes
Legislating,lawmaking
Length of service,longevity
Lengthened,elongated
Lengths,diameters
Lenient,indulgent
Lens makers,opticians
Letting go,unhanding
Level best,uttermost
Libbers,feminists
Libeler,backbiter
Librarian,cataloger
Life history,biography
Life science,dietetics
,euthenics
Life scientist,biologist
Lifelike,pictorial
Lifting devices,elevators
Light-mindedness,flippancy
Lightning bugs,fireflies
,glowworms
Lights,illumines
Likable,appealing
Likeness,identikit
Likewise,similarly
Limiting,confining
Linden trees,basswoods
Lineament,character
Lines,railroads
Lingerie,nightgown
Lingering,loitering
Lingers,lollygags
Link,associate
Lionise,celebrate
Lip service,hypocrisy
Liquidators,murderers
Lissom,lithesome
Listen,eavesdrop
Listening,rehearing
Listlessness,lassitude
Literary composition,potboiler
Lithe,sylphlike
Litter,palanquin
Liturgy,eucharist
Lived,inhabited
,populated
Lived together,cohabited
Liver disease,cirrhosis
,hepatitis
Lives,populates
Living,encamping
,occupying
Load lines,plimsolls
Loaded past capacity,overladen
Loader,stevedore
Loan offices,pawnshops
Loath,reluctant
Loathing,abhorring
Loathsome,sickening
Locates,pinpoints
Logical argument,casuistry
Logical thinking,reasoning
Loitering,lingering
Long bone,epiphysis
Longing,nostalgia
Looking backward,regardant
Looking into,exploring
Lookouts,sentinels
Loosed,unleashed
Loosened,unscrewed
Looseness,diarrhoea
Looses,unleashes
Looted,plundered
,ransacked
Lopsidedly,crookedly
Loquacity,garrulity
Loudness,crescendo
Loudspeakers,bullhorns
Lowly,subaltern
Lucidity,clearness
Ludicrously,laughably
Lurched,staggered
Lustrous,burnished
Luxuriant,elaborate
Luxurious,sybaritic
Lyceum,gymnasium
Lying,sprawling
Lying down,recumbent
Machine-controlled,automated
Machinists,mechanics
Mad,delirious
Mad apple,aubergine
Madcap,daredevil
Made fun,ridiculed
Made happy,wassailed
Made known,disclosed
Made merry,roistered
Made noise,clattered
Magicians,conjurers
Magnetise,mesmerize
Magnified,amplified
Magnifies,amplifies
Magnifying,enlarging
Maidservant,housemaid
Main,principal
Majesty,loftiness
Major form class,adjective
Major tranquilizer,thorazine
Make stronger,reinforce
Makes fun,ridicules
Makes known,announces
Makes longer,lengthens
Makeup,blackface
,eyeshadow
Makeups,eyeliners
,lipsticks
Making a face,grimacing
Making known,informing
Making no sound,noiseless
Making steady,becalming
Making unhappy,saddening
Making water,urinating
Male horses,stallions
Malevolence,nastiness
Malformation,deformity
Mammal,placental
Man-made,synthetic
Manacles,handcuffs
Managers,directors
Mandarin,tangerine
Manipulable,tractable
Manipulating,massaging
Manner,formality
,lifestyle
Manner of speaking,elocution
Manufacture,fabricate
Manufacturers,producers
Margin,perimeter
Marimba,xylophone
Mark,diacritic
,footprint
Market,oligopoly
Markets,groceries
Marooning,stranding
Marquees,pavilions
Marriage,matrimony
Married persons,bigamists
Marrow squashes,zucchinis
Marsupials,kangaroos
Martial,soldierly
Masking,screening
Masonry,brickwork
,stonework
Mass murder,bloodbath
Masters,overlords
,surmounts
Mastery,supremacy
Matching,equalling
,rivalling
Matchless,unrivaled
Maternity,pregnancy
Mathematical product,factorial
Mating,servicing
Maturity,adulthood
Maybe,perchance
Maze,labyrinth
Meagrely,sparingly
Meandering,threading
Meaning,entailing
,intending
Means,signifies
Measured up,qualified
Measureless,limitless
Measures up,qualifies
Mechanic,machinist
Mechanised,motorised
,motorized
Mechanises,motorises
,motorizes
Meddlers,kibitzers
Meddling,tampering
Mediator,moderator
Medical cares,therapies
Medical instrument,endoscope
,polygraph
Medical procedures,surgeries
Medical science,neurology
,pathology
,radiology
Medicine man,rainmaker
Meditated,reflected
Medleys,pastiches
Meet,encounter
,forgather
,intersect
Meet again,reconvene
Meeting,caucusing
,convening
Melodiously,tunefully
Melody,leitmotif
,leitmotiv
Melon vines,cucumbers
Men,workforce
Menage,household
Mental illness,psychosis
Mentioning,adverting
,referring
Merchantman,freighter
Merrymaker,roisterer
Merrymakers,revellers
Mesh,interlock
Mesmerise,magnetise
Mesmerism,hypnotism
Mesmerizer,hypnotist
Messing around,tinkering
Metal gloves,gauntlets
Method,mnemonics
,technique
Metric capacity unit,deciliter
,decilitre
Metric linear unit,decimeter
,kilometer
,nanometer
Metric weight unit,hectogram
,milligram
Mica,isinglass
,muscovite
Micro-organism,bacterium
Microscopic anatomy,histology
Middle,midstream
Middle ears,tympanums
Midweek,wednesday
Militarist,warmonger
Military capability,firepower
Military officer,commander
Military vehicles,warplanes
Militiaman,minuteman
Milk,colostrum
Mills,factories
Mingled,concocted
Minimises,downplays
Minor planets,asteroids
Minuscule,lowercase
Minxes,coquettes
Misadventure,mischance
Misappropriated,embezzled
Misappropriates,embezzles
Miscalling,misnaming
Mischief,devilment
Mischievously,naughtily
Miscreant,reprobate
Misdirected,corrupted
Mislead,misinform
Misleads,misguides
Misnamed,miscalled
Misrepresentation,deception
Misunderstanding,mistaking
Mitigate,extenuate
Mix,commingle
Mixed,conflated
Mixed drinks,cocktails
,highballs
Mixes,coalesces
,conflates
Mixing,admixture
Mixture,mincemeat
Mobile,wandering
Mockingly,jeeringly
Model,framework
,roughcast
Modernizes,overhauls
Modules,faculties
Moistening,dampening
Moisturizing,hydrating
Molding,mildewing
Molds,sandboxes
Mollusk,gastropod
Mollusks,univalves
Monarch,sovereign
Monarchists,royalists
Monastic,cloistral
Monetary,pecuniary
Monikers,nicknames
Monologue,soliloquy
Monstrous,atrocious
Mooch,scrounger
Moral philosophy,bioethics
Morality,rightness
Morasses,quagmires
Morose,glowering
Mortars,howitzers
Morticians,embalmers
Mosquito hawk,dragonfly
Motif,obbligato
Motion-picture fan,moviegoer
Motor vehicles,snowplows
Motorcycles,minibikes
Motto,catchword
Mounds,snowbanks
Mountains,seamounts
Mountebank,charlatan
Mounts,bestrides
Mournful,plaintive
Mouth organ,harmonica
Moving heavily,trundling
Moving restlessly,fidgeting
Mudslinger,muckraker
Mufflers,silencers
Multiple star,trapezium
Municipality,townsfolk
Murderous,homicidal
Murmuring,muttering
Muscle,sphincter
Music director,conductor
Musical groups,ensembles
Musical organization,orchestra
Musicians,composers
Musk hogs,peccaries
Musket,matchlock
Mustering out,demobbing
Muttering,murmuring
Mystery stories,whodunits
Namely,videlicet
Nameplate,doorplate
Nanny,nursemaid
Napkin,serviette
Narrator,raconteur
National leader,statesman
Native,aborigine
Native sulfur,brimstone
Natural objects,radiators
Natural science,chemistry
Navel,umbilicus
Necessity,requisite
Necromancers,sorcerers
Needlework,stitchery
Nematode,roundworm
Nematodes,hookworms
Nerve-racking,stressful
Nether region,perdition
Network,reticulum
Neutralise,liquidate
New World oriole,blackbird
New World warbler,blackburn
Newcomer,fledgling
Newcomers,neophytes
News,reportage
,reporting
News reports,bulletins
Newspaper column,editorial
Next,following
Nickelodeons,jukeboxes
Nickname,sobriquet
Nicknames,cognomens
Niggardliness,closeness
,parsimony
,tightness
Nightclothes,sleepwear
Niter,saltpeter
,saltpetre
No-account,meritless
Nodding,pendulous
Noel,christmas
Nonchalance,unconcern
Noncoms,corporals
,sergeants
Nonconductor,insulator
Nonexistence,nonentity
Nonstarters,underdogs
Not actual,potential
Not annual,perennial
Not benign,malignant
Not cerebral,emotional
Not cheap,expensive
Not energetic,lethargic
Not fresh,preserved
Not full-term,premature
Not guilty,acquitted
Not impenitent,repentant
Not lethargic,energetic
Not manual,automatic
Not neuter,masculine
Not plain,patterned
Not safe,dangerous
Not same,different
Not sporadic,continual
Not sure,uncertain
Not ugly,beautiful
Not unsure,confident
Not valuable,worthless
Noting,remarking
Notional,imaginary
Nourishing,nutritive
Nourishment,nutriment
,nutrition
Novelty,freshness
Nudity,nakedness
Nullification,vitiation
Numbered,paginated
Numbers,paginates
Nut tree,macadamia
,pistachio
Nut trees,hickories
Nutritionist,dietitian
Obese,corpulent
Obituary,necrology
Obliged,compelled
Oblique cases,vocatives
Obscuring,befogging
Observers,beholders
Obstetrics,midwifery
Obstinate and stupid,pigheaded
Obstruct,stonewall
Obstructing,occluding
,stymieing
Obviate,eliminate
Obviously,evidently
Occasion,sleepover
Occasions,junctures
Occupants,residents
Occurring,happening
Occurring by turns,alternate
Oddly,curiously
Offender,wrongdoer
Offhand,extempore
,impromptu
Officer,privateer
Offspring,firstborn
Old maids,spinsters
Old man,graybeard
Oleo,margarine
Olfactory property,redolence
Omens,prodigies
Omission,exception
On the sly,furtively
Opened up,pioneered
Opening,unlocking
Opinion,sentiment
Opossum,phalanger
Opponent,adversary
Opponents,resisters
Opted,preferred
Optical disk,videodisc
Optical instrument,periscope
,projector
Optical telescope,reflector
Orators,eulogists
Organ stops,diapasons
Organelle,nucleolus
Organic evolution,phylogeny
Organizers,arrangers
Oriental person,mongolian
Originated,initiated
Originates,initiates
Origination,inception
Ornery,crotchety
Oscillation,resonance
Ostracising,banishing
Outbalances,outweighs
Outbreaks,epidemics
Outbursts,effusions
Outcome,aftermath
Outdoes,outstrips
Outdoor stage,bandstand
Outgrowths,offshoots
Outlandishness,weirdness
Outlasting,outliving
Outline,adumbrate
Outlived,outlasted
Outlook,mentality
Outlying areas,outskirts
Output signals,printouts
Outraged,indignant
Outset,beginning
Outsmart,overreach
Outsmarted,outwitted
Outsmarting,outfoxing
Outstanding,prominent
Outwits,outsmarts
Overacts,overplays
Overcome,overpower
,overwhelm
Overcomes,overbears
Overcoming,defeating
Overconfidence,certitude
Overestimated,overrated
Overestimates,overrates
Overhaul,modernize
Overmuches,bellyfuls
Overnice,squeamish
Overplayed,overacted
Overriding,paramount
,reversing
Overrunning,infesting
Oversee,supervise
Overthrew,subverted
Overwork,overdrive
Overzealous,fanatical
Owner,possessor
Ownership,community
Oyster,bluepoint
Pachyderms,elephants
Pacifically,peaceably
Pad,dramatize
,embellish
Padded,cushioned
Paddlers,canoeists
Paean,panegyric
Paeans,encomiums
Paid off,amortised
,amortized
Paid out,disbursed
Painkiller,analgesic
Paint,semigloss
Painters,finishers
Painting,stippling
Palm,manhandle
Palsy,paralysis
Pampering,cosseting
Pancakes,flapjacks
,tortillas
Panders,procurers
Panel,headboard
Paper nautiluses,argonauts
Parachuting,skydiving
Parachutists,skydivers
Parallelogram,rectangle
Parallelograms,rhomboids
Parallels,analogues
Parasitic plant,mistletoe
Pardonably,excusably
Pariahs,castaways
Parody,burlesque
Parquet circles,parterres
Parried,deflected
Parrot,cockatiel
Parrots,cockatoos
,parakeets
Parsimonious,penurious
Parsonages,rectories
,vicarages
Parsons,ministers
Participants,attendees
Particle,corpuscle
Particle accelerator,cyclotron
Particularisation,detailing
Particularly,specially
Parties,assignees
,assignors
,litigants
Partners,helpmates
Party,litigator
Pass,legislate
Passage,enactment
Passageways,corridors
Passed,overtaken
Passed through,undergone
Passenger trains,commuters
Passes,overtakes
Passes through,undergoes
Passing,ephemeral
,transient
Past tense,preterite
Past tenses,preterits
Path,crossover
,crosswalk
,itinerary
Pathogenic,infective
Pathways,footpaths
Patrimonial,ancestral
Patronises,frequents
Patronized,sponsored
Patterns,practices
Pauperism,indigence
Pauses,halftimes
Pays off,amortises
,amortizes
Pays out,disburses
Peacemakers,pacifiers
Peaks,meridians
Peculator,embezzler
Pedagogues,educators
Pedants,bookworms
Pedestrian bridge,gangplank
Peerages,baronages
Peerless,matchless
Peevish,irritable
Pelagic bird,albatross
Pelting,peppering
Pen,ballpoint
,sheepfold
Penance,penitence
Pendant,lavaliere
Pendulum,metronome
Penetrate,perforate
Penetrating,fathoming
Penning,composing
Pent-up,repressed
Perfidy,treachery
Perforated,punctured
Perfume,fragrance
Permanent magnet,lodestone
Permeating,pervasive
Permeation,suffusion
Permissibly,allowably
Permissiveness,tolerance
Permute,transpose
Pernicious,pestilent
Perpetrated,committed
Persecutor,tormentor
Person who explains,expositor
Personal pronoun,reflexive
Personifying,embodying
Personnel casualty,sacrifice
Persuaders,lobbyists
Persuasion,prompting
Perturbing,unhinging
Perturbs,disquiets
Petiole,leafstalk
Petitioner,requester
Pets,canoodles
Petted,canoodled
Petulantly,irritably
Pharmacy,drugstore
Philandered,womanised
,womanized
Philanders,womanises
,womanizes
Philanthropists,altruists
Phoney,hypocrite
Photographer,paparazzo
Physic,cathartic
,purgative
Physical science,acoustics
Pick apart,criticise
,criticize
Pickers,selectors
Picks,mushrooms
Pierces,punctures
Pikes,pickerels
Piles,slagheaps
Pinched,adenoidal
,emaciated
Pins,barrettes
Pioneer,innovator
Pipeline,grapevine
Piranhas,marauders
,predators
Pirate,buccaneer
Pistol,derringer
Pit,quicksand
Pivoted,swivelled
Placating,appeasing
Place of worship,synagogue
Places,boatyards
Placid,unruffled
Plaguing,besetting
,blighting
,harassing
Plaintiff in error,appellant
Plane figure,ellipsoid
Plane trees,sycamores
Planner,tactician
Planning,designing
Plant scientists,botanists
Planted,ingrained
Plants,breweries
Plasterboard,sheetrock
Plastic art,sculpture
Plastic wrap,clingfilm
Plateau,tableland
Play false,bamboozle
Play up,highlight
Playfully vexing,quizzical
Playwright,dramatist
Pleasantly,agreeably
,enjoyably
Pleasurable,enjoyable
Pleasure,enjoyment
Pleasure seekers,hedonists
Plot,storyline
Plovers,killdeers
Plowing,ploughing
Plowman,ploughman
Plum,greengage
Plumes,aigrettes
Plundering,pillaging
Plunging,immersing
Pneumatic caisson,cofferdam
Podiatry,chiropody
Poisonous plant,hellebore
Pokey,jailhouse
Police investigation,detecting
,forensics
Polite,civilised
Political system,autocracy
,oligarchy
,theocracy
Polled,canvassed
Polls,canvasses
Polystyrene,styrofoam
Pompous,overblown
Pondered,bethought
Ponderous,lumbering
Poor,miserable
Porcupines,hedgehogs
Pork sausage,bratwurst
Portraying,depicting
Position,viewpoint
Possession,ownership
Possessive cases,genitives
Poster,flashcard
Postponing,deferring
Postulated,contended
Potency,authority
Potentates,dictators
Potential units,kilovolts
Pots,cauldrons
Potters,ceramists
Pouched mammal,marsupial
Pounding,buffeting
,throbbing
Pouring,decanting
Power shovel,excavator
Power structure,hierarchy
Power tools,polishers
Power units,kilowatts
,megawatts
Powerhouses,fireballs
Powerlessness,impotence
,impotency
Practice,optometry
Practices,heritages
Practised,rehearsed
Practises,rehearses
Practitioner,clinician
,homeopath
Praising,laudatory
Pram,pushchair
Pranced,swaggered
Prancing,strutting
Precaution,safeguard
Preceded,antedated
Precedes,antedates
Preceding,foregoing
,predating
Precious,cherished
,treasured
Precipitous,overhasty
Predatory,marauding
Predicts,forecasts
Predominant,prevalent
Prefaces,forewords
Pregnancy,gestation
,maternity
Preoccupation,obsession
Prepare,cultivate
,winterise
,winterize
Preparedness,readiness
Prepuces,foreskins
Prerogative,privilege
Prescribed,appointed
Prescribing,dictating
Presented,commended
Presenting,bestowing
Preserver,renovator
Preservers,restorers
Preserves,marmalade
Preserving,embalming
,upholding
Pressure gauge,manometer
Pressure units,millibars
Pretend,dissemble
Prevailed,dominated
,persisted
Prevailing,obtaining
Prevails,dominates
Prevent,foreclose
,forestall
Prevented,precluded
Prevents,precludes
Primates,hominoids
Princesses,maharanis
Principally,primarily
Print,italicise
,italicize
Printed,published
Printing processes,intaglios
Prints,publishes
Privacy,seclusion
Private roads,driveways
Privates,genitalia
Privies,outhouses
Probing,searching
Procession,cavalcade
,motorcade
Proclaimed,announced
Procreate,reproduce
Producer,filmmaker
Producing an effect,causative
Professional,craftsman
,librarian
Profited,pyramided
Progeny,offspring
Program,superfund
Programmes,playbills
Progresses,leapfrogs
,workflows
Prohibition,enjoining
Projected,protruded
Projectiles,spitballs
Projecting inward,intruding
Projects,protrudes
Prolongs,protracts
Promontories,headlands
Promotion,publicity
Prompted,motivated
Prompts,motivates
Promulgates,proclaims
Pronounce,enunciate
Pronouncement,directive
Propeller plane,turboprop
Propinquity,proximity
Propitiation,placation
Proportion,dimension
Proposed,nominated
Proposer,nominator
,suggester
Proposes,nominates
Proprieties,decencies
Provided,furnished
Providence,foresight
Providers,suppliers
Provides,furnishes
Providing,supplying
Provisional,tentative
Provoking,agitating
,eliciting
Prudence,frugality
Pruning shears,secateurs
Psychological state,agitation
Psychological states,anxieties
Psychotic person,paranoiac
Public eye,limelight
,spotlight
Public press,newspaper
Publicise,advertise
Publicity,promotion
Publicized,headlined
Publicizes,headlines
Pulled out,extracted
Pullouts,fallbacks
Pulse,heartbeat
Punctuation mark,ampersand
,semicolon
Punctured,scarified
Punctures,scarifies
Punish,victimize
Punished,penalised
,penalized
Punishes,penalises
,penalizes
Pupa,chrysalis
Purgatorial,purifying
Purging,catharsis
Purified,distilled
Puritanically,prudishly
Pushes around,browbeats
Pushing out,obtruding
Puts out,straitens
Puts together,assembles
Puzzle,crossword
Puzzling,confusing
,enigmatic
Pyrotechnics,fireworks
Quake,palpitate
Quality of agreeing,congruity
Qualm,misgiving
Quarter day,pentecost
Quash,subjugate
Quashes,represses
Quavering,tremulous
Quelled,squelched
Quells,squelches
Quest,pursuance
Questionably,dubiously
Questioners,inquirers
Queue,breadline
Quick to notice,observing
Quilt,comforter
Quirks,crotchets
Rabbit fever,tularemia
Race horse,pacemaker
Race murders,genocides
Raced,hotfooted
Races,campaigns
Racetrack,velodrome
Racking,wrenching
Radiant,effulgent
,refulgent
Radical,bolshevik
,terrorist
Radioactivity units,roentgens
Raggedness,roughness
Raider,despoiler
,plunderer
Railed,inveighed
Railroader,signalman
Railways,monorails
Raising,elevation
Rallied,mobilised
,mobilized
Rallies,mobilises
,mobilizes
Rallying,mustering
Rampart,earthwork
Rang,resounded
Rankness,fertility
Raring,impatient
Rate lower,downgrade
Rating,valuation
Rating higher,upgrading
Rationalize,apologise
Rattled,flustered
,perturbed
Ravening,predatory
,vulturous
Rays,moonbeams
Raze,dismantle
Reacted,responded
Realize,recognize
Really,genuinely
Realty,immovable
Rear lamp,taillight
Rears,backsides
Rearward,backwards
Reasoning,inference
Reasons out,concludes
Reassigns,transfers
Rebel,insurgent
Rebelliously,defiantly
Rebels,mutineers
Reborn,converted
Rebuffing,repulsing
Rebuke formally,reprimand
Recall,recollect
Recalls,remembers
Recedes,withdraws
Receiver,recipient
Recharging,reloading
Recited,declaimed
Reckless,foolhardy
Reclaim,repossess
Reclusive,withdrawn
Recognizing,realizing
Recommended,advocated
Recommends,advocates
Record book,scorecard
Record-keeper,registrar
Records,bankbooks
,passbooks
Recovered,retrieved
Recovers,retrieves
Recovery,retrieval
Recreants,poltroons
Recreate,reanimate
Recreating,vivifying
Recreation,diversion
Recruiting,enrolling
Recruitment,enlisting
Recruits,enlistees
Rectifiable,reparable
Rectory,parsonage
Red regions,hellfires
Redemption,salvation
Redo,refashion
Reduce to beggary,pauperise
,pauperize
Reduced,decreased
Reducing to ashes,cremating
Reed organ,harmonium
Reexamining,reviewing
Reference,quotation
Reference book,directory
Referred,concerned
,mentioned
,submitted
Refill,replenish
Refined,civilized
Refines,civilises
,civilizes
Refining,polishing
Reflected,meditated
,ruminated
Reflects,meditates
,ruminates
Reformers,crusaders
Reformulate,redevelop
Refused,disobeyed
Refused to sponsor,boycotted
Refusing,rejecting
Refuting,rebutting
Regarding,involving
Regards,considers
Registration,enrolment
Regulating,governing
Regulation,ordinance
Regulators,flywheels
Rehearsed,practised
Rehearses,practises
Reimbursement,allowance
Rejoinders,comebacks
Rejoining,retorting
Relaxing,reposeful
Released,unclasped
Releasing,secreting
,uncorking
,unloosing
Relieve,alleviate
Religious,spiritual
Religious ceremony,sacrament
Religious leader,ayatollah
Religious residence,monastery
Religious schools,madrasahs
Relishing,savouring
Reloaded,recharged
Reloads,recharges
Relocated,resettled
Remark,reference
Remarkably,unusually
Remedies,antidotes
,curatives
Remembering,recalling
Reminiscent,evocative
Removed surgically,amputated
Removes surgically,amputates
Remunerating,recouping
Renascent,resurgent
Rendering,rendition
Rending,splitting
Rendition,rendering
Renounced,abdicated
Renounces,abdicates
,disclaims
Renovator,preserver
Reorganised,regrouped
Repeal,annulment
Repealed,rescinded
Repeat,duplicate
,reiterate
,replicate
Repeated,recurrent
Repeating,iterating
,iteration
,restating
,retelling
Repetition,repeating
Repetitive,insistent
Rephrasing,recasting
,rewording
Replace,supersede
Replacement,surrogate
Replaces,supplants
Replays,rematches
Replenishment,refilling
Repleting,satiating
Replying,answering
Represent,dramatise
,symbolise
,symbolize
Reproached,upbraided
Reprobate,miscreant
Reproduce,photocopy
Reproducing,replaying
Republic,democracy
Repudiated,renounced
Repudiates,renounces
Requests,callbacks
Requirement,necessity
Rescinding,repealing
Rescue equipment,parachute
Rescued,reclaimed
Resettled,relocated
Residence hall,dormitory
Residents,occupants
Resignation,surrender
Resistance,impedance
Resolve,factorise
,factorize
Resolving,factoring
Respectable,estimable
Respirator,inhalator
Respiratory disease,emphysema
,pneumonia
Response,reception
Rest,remainder
Restate,translate
Restoration,regaining
Restore,reinstate
Restricted,curtailed
,tightened
Restriction,clampdown
Resumed,restarted
Resurgent,renascent
Resurrecting,upraising
Retaliation,vengeance
Retentive,tenacious
Retorting,rejoining
Retracting,recanting
Retracts,forswears
Return,boomerang
Returned,redounded
Returning to life,restoring
Returns,backhands
Reuse,reprocess
Reusing,recycling
Revealed,uncovered
,unwrapped
Revealing,confiding
,divulging
Reveals,discloses
Revered,venerable
,venerated
Reverend,clergyman
Reveres,venerates
Reversed,overruled
Reverses,overrides
,overrules
,overturns
Reverted,regressed
Reverting,relapsing
Reverts,regresses
Review,reexamine
Reviewed,critiqued
Reviews,critiques
Revising,retooling
,rewriting
Revived,recreated
Revives,recreates
Revoked formally,abrogated
Revokes formally,abrogates
Revolt,rebellion
Reworded,rephrased
Rewords,rephrases
Rheumatoid,arthritic
Rhythms,downbeats
Rich person,plutocrat
Richness,affluence
,profusion
Ricocheted,rebounded
Rid,disembody
Riddle,conundrum
Ridiculousness,absurdity
Riding horseback,galloping
Righteousness,rectitude
Rigid,unbending
Rigorous,stringent
Rime,hoarfrost
Rippled,undulated
Ripples,undulates
Rise,uplifting
Rises,upthrusts
Rising prices,inflation
Risky,hazardous
River in Turkey,euphrates
Roadsters,runabouts
Roamers,wanderers
Robin,redbreast
Rod-shaped,bacillary
Roman Catholic,beatified
Roofers,thatchers
Roofing,shingling
Roofs,housetops
Roosters,cockerels
Rose bays,oleanders
Rose chestnuts,ironwoods
Rosewood tree,jacaranda
Rotating,revolving
Rotating mechanism,gyroscope
Rotted,mouldered
Rotting,moldering
Round shapes,spheroids
Round-eyed,childlike
Rounder,debauchee
,libertine
Roused,bestirred
Roustabouts,deckhands
Royal house,lancaster
Rubberneck,sightseer
Rug,carpeting
Ruined,destroyed
Ruined or disrupted,shattered
Rule,algorithm
,heuristic
,prescript
Rule of thumb,guidepost
Rum cocktails,daiquiris
Rumble,grumbling
Ruminant,pronghorn
Run,skedaddle
Runabouts,roadsters
Rundown,summation
Runners,smugglers
Running,sprinting
Running away,elopement
Rural areas,farmlands
Ruses,artifices
Rusticity,gaucherie
Sacked,despoiled
Sacred text,apocrypha
Sacrificed,immolated
Sacrifices,immolates
Saddle horse,appaloosa
Sailboat,catamaran
Sailboats,trimarans
Sailing,seafaring
Sailing master,navigator
Sailing vessels,schooners
Sailor,yachtsman
Salad greens,escaroles
Sales booth,newsstand
Salivating,slavering
Salving,demulcent
,softening
Sanctifying,hallowing
Sanctimonious,pharisaic
Sand verbenas,snowballs
Sandal,huaraches
Sanders,smoothers
Sapient,sagacious
Sash,waistband
Sashes,cinctures
Satirised,lampooned
Satisfied,gratified
Satisfies,gratifies
Sausage,chipolata
,pepperoni
Savage,barbarian
Saving,salvaging
Saving from sins,redeeming
Savoring,relishing
Saws,billhooks
Says mean things,backbites
Scale insect,cochineal
Scampered,skittered
Scampering,scurrying
,scuttling
Scamps,scalawags
Scares,frightens
Scarfs,kerchiefs
,mantillas
Scatter,dissipate
Scattered,dispersed
,sprinkled
Scatters,disperses
Scavenger cell,phagocyte
Scenery,backcloth
,landscape
Scenes,panoramas
Schedule,timetable
School assignment,classwork
School terms,semesters
Schoolmate,classmate
Scolds,harridans
Scourge,flagellum
Scouring,scrubbing
Scrambled,clambered
Screaming,shrieking
,squawking
Screechy,squeaking
,squealing
Script,cuneiform
Scrolls,curlicues
Scrooge,skinflint
Scubas,aqualungs
Scuffles,dogfights
Scurried,scampered
Seacoasts,landfalls
Seaman,boatswain
Searching,rummaging
Searing,scorching
Seashores,seacoasts
Seasides,seaboards
Seasoning,flavoring
Seclusion,cocooning
Secondary schools,academies
Secret agreement,collusion
Secrets,kabbalahs
Securities firm,brokerage
Security interests,mortgages
Sedulous,assiduous
Seed leaf,cotyledon
Seeing,beholding
Seekers,gadabouts
,searchers
Seer,visionary
Seizing,clutching
Self-command,willpower
Self-denial,austerity
Self-possessed,collected
Self-respecting,dignified
Seller,fruiterer
Selling,marketing
Semiconductor,germanium
Semiconductor device,microchip
Semitropical,subtropic
Sends,redirects
Senile,doddering
Sense,sentience
,signified
Sense organs,receptors
Sensed,perceived
Sensing,detection
Sensors,detectors
Sent,airmailed
Sentimental,schmaltzy
Separated out,filtrated
Separates,disunites
Separates out,filtrates
Separating,detaching
Separating out,filtering
Separation,isolation
,threshing
Separator,extractor
Sequestrating,secluding
Sere,shriveled
Serfdom,vassalage
Serious-mindedness,solemness
,solemnity
Seriously,earnestly
Seriousness,sincerity
Sermon,preaching
Sermonised,moralised
,moralized
Sermonises,moralises
,moralizes
Serpentine,snakelike
Servants,factotums
,retainers
,scullions
Service,childcare
Sessions,tutorials
Settle,homestead
,reconcile
Settled,colonised
,colonized
Settlers,colonists
Settling,prorating
,resolving
,subsiding
Setup,apparatus
Severe,inclement
,swingeing
Sewing,stitching
Sex glands,testicles
Sextant,astrolabe
Shaken,concussed
Shakes,concusses
Shakiness,quivering
Shambling,shuffling
Shards,potsherds
Share,allotment
Sharers,partakers
Shark repellent,greenmail
Sharpening,stropping
Shaving,tonsuring
Sheaths,scabbards
Shed,boathouse
Shedding,sloughing
Shell,whizzbang
Shelter,birdhouse
Shelved,postponed
Shelves,postpones
Shenanigan,chicanery
Ship in Pilgrim,mayflower
Shivered,shuddered
Shivering,trembling
Shone,glistened
,glittered
Shooting,birdieing
,shellfire
Shootouts,gunfights
Shopkeeper,tradesman
Shore bird,sandpiper
Shore birds,woodcocks
Short subjects,newsreels
Shortened,truncated
Shortens,truncates
Shortly,presently
Shovelfuls,spadefuls
Showering,lavishing
Showing approval,favorably
Showing off,flaunting
Shrew,termagant
Shriek,caterwaul
,screaming
Shriving,absolving
Shuffling,shambling
Shunning,avoidance
,eschewing
Shutters,jalousies
Sick,nauseated
Sick persons,diabetics
,sufferers
Sick-abed,bedridden
Siding,clapboard
Sidling,sashaying
Siege,besieging
Sifting,winnowing
Sight,spectacle
Signatories,cosigners
Significant,important
Silenced,quietened
Silent,soundless
Silk screen print,serigraph
Sills,doorsteps
Singers,vocalists
Single-reed woodwind,saxophone
Sings,madrigals
Sink,washbasin
Sinks,submerses
,washbowls
Sinners,evildoers
Siring,begetting
Sketches,vignettes
Skiing,schussing
Skillfulness,expertise
Skin disease,seborrhea
Skins,hangnails
Skirts,sidesteps
Skullcaps,yarmulkes
Skunk bear,wolverine
Slackening,loosening
Slaughtered,butchered
,massacred
Slaughters,massacres
Slavered,drivelled
,slobbered
Slavery,thralldom
Sled,bobsleigh
Sled dogs,malamutes
Sleep,hibernate
Sleepless,insomniac
Slept,slumbered
Slicked,plastered
Slicked up,titivated
Slicks up,titivates
Slide,avalanche
Slides,landslips
Slings,catapults
Slivers,splinters
Slope,declivity
Slopes,hillsides
Slovenly person,litterbug
Slowed down,slackened
Slows down,fishtails
Sluice valve,floodgate
Smirking,simpering
Smock,gaberdine
Smooth and flowing,cantabile
Smothered,strangled
Smuggler,gunrunner
Snack,collation
Sneaky,underhand
Snout,proboscis
Snows,whiteouts
Snowstorms,blizzards
Snubbing,rebuffing
Social control,privation
Social dancing,jitterbug
Social movement,ecumenism
Social policy,apartheid
Social science,economics
Social scientist,economist
Social system,feudalism
Socialist,communist
Socialist economy,communism
Soft-cover,paperback
Soldier of fortune,mercenary
Sole,exclusive
Solicitor,canvasser
Solid food,leftovers
Soliloquy,monologue
Solitary,nonsocial
Somatic sensation,prickling
Sonority,plangency
Soporifics,hypnotics
Sorcerer,enchanter
Sorrowfulness,poignancy
Sorry,regretful
Soughing,murmurous
Sound recording,audiotape
Sounding,strumming
Sources,goldmines
,wellheads
Soured,acidified
Sours,acidifies
Sousing,drenching
Souvenirs,keepsakes
Spaceman,astronaut
,cosmonaut
Spadeful,shovelful
Sparkle,coruscate
Spasm,twitching
Spat,bickering
Spatial property,asymmetry
Spatial relation,direction
,placement
Spatter,splashing
Spattering,sploshing
Speak,verbalise
,verbalize
Speaks out against,denounces
Specify,stipulate
Spectacle,bullfight
Spectral,ghostlike
Speech sound,consonant
,semivowel
Speedboat,hydrofoil
Spinal curvature,hunchback
,scoliosis
Spinning top,whirligig
Spiny-finned fish,barracuda
Spires,pinnacles
Spirit,zeitgeist
Spiritual,religious
Spit,brochette
Spittoons,cuspidors
Splinters,matchwood
Spoil,mishandle
Spoke out against,denounced
Sponge cake,jellyroll
Sponsor,godparent
,patronize
Sport,athletics
Sporting dog,retriever
Spot,bespatter
Spots,tarnishes
Spotted,tarnished
Spotting,descrying
Spouting,jabbering
,squirting
Spouts,gargoyles
Sprawled,straggled
Sprawls,straggles
Spreading,diffusion
Springy,resilient
Sprout,germinate
Square dance,quadrille
Squeeze box,accordion
Squeezing,clenching
Squids,calamaris
Squirrels,chipmunks
Stabiliser,outrigger
Stadiums,coliseums
Staffs,newsrooms
Staggering,careening
Staggers,flounders
Staining,tattooing
Staking,parlaying
Stalwarts,loyalists
Stamina,toughness
Stammerer,stutterer
Stamp collecting,philately
Standard,benchmark
,criterion
,yardstick
Standards,baselines
Stanzas,quatrains
Star,pentagram
Star divination,astrology
Starch,arrowroot
,cornflour
Staring down,outfacing
Stars,pentacles
Starving,famishing
State of affairs,situation
Station,firehouse
Statue makers,sculptors
Statuettes,figurines
Stays,stopovers
Stealing,pilferage
Steam organs,calliopes
Steeping,engulfing
Steeps,engrosses
Stenography,shorthand
Stenosis,stricture
Step by step,gradually
Step-down,reduction
Sterile,infertile
Steriliser,autoclave
Sterilization,neutering
Steroid hormone,progestin
Stick-in-the-mud,slowcoach
Sticking,projected
Sticky,glutinous
Stifled,smothered
Still in doubt,unsettled
Still in existence,surviving
Stimulated,energised
,energized
Stimulates,energises
,energizes
Stipulated,specified
Stipulated condition,provision
Stipulates,specifies
Stock list,inventory
Stock raiser,cattleman
Stolid,impassive
Stools,footrests
Stooping,crouching
Storehouses,granaries
Storks,adjutants
,marabouts
Story,fairytale
,narration
,narrative
Storytellers,narrators
Straggle,sidetrack
Strainers,colanders
Stranding,marooning
Strangling,garroting
Strengthened,fortified
Strengthens,fortifies
Stress,emphasise
,emphasize
Stricken,afflicted
Strikebreakers,blacklegs
Strikes,impresses
Strip,jackstraw
,toothpick
Stripped,unclothed
,undressed
Stripping,depriving
,disrobing
Strips,unclothes
,undresses
Stroll,promenade
Struck,impressed
Struggles,conflicts
Stubbornness,obstinacy
Stuck,deposited
Studying,examining
Stunning,arresting
Stunningly beautiful,ravishing
Stutterer,stammerer
Subjecting,incurring
Submerging,immersion
Submission,obedience
Subscribers,endorsers
Subsidence,remission
Subsidiary,underling
Substantiating,verifying
Subtracting,deducting
Subvert,overthrow
Subverted,overthrew
Succinctness,concision
Sued,litigated
Sues,litigates
Sugared,sweetened
Suit,pinstripe
Suitably,fittingly
Suite,entourage
Sultrily,sensually
Sum total,congeries
Summaries,overviews
Sums,subtotals
Sunblock,sunscreen
Sunscreens,sunblocks
Superb,brilliant
Superimposed,overlying
Superintendents,overseers
Superseding,replacing
Supervising,oversight
Supplement,accessory
Supplier,recruiter
Suppliers,providers
,purveyors
Supplying,logistics
,providing
,refueling
Support,adherence
,subsidise
,subsidize
Supportable,endurable
Supporting,endorsing
Supports,underpins
Suppose,speculate
Supposed,theorised
,theorized
Supposes,theorises
,theorizes
Suppressed,inhibited
Supremely favored,fortunate
Surcease,cessation
Sure,certainly
Sure thing,certainty
Surface,wavefront
Surfboards,windsurfs
Surging,billowing
Surpassed,outranked
Surpassing,excelling
Surprisingly,amazingly
Surrounded,encircled
Survive,freewheel
Survived,subsisted
Suspects,distrusts
,mistrusts
Suspicion,intuition
Sustained,nourished
Sustains,nourishes
Swayed,persuaded
Sways,persuades
Sweated,perspired
Sweaters,pullovers
Sweats,perspires
Sweet,angelical
Sweeten,sugarcoat
Sweetening,aspartame
,saccharin
Sweetheart,valentine
Sweethearts,ladyloves
,trueloves
Swindler,chiseller
Swindlers,chiselers
Swinging,vibrating
Swirling,twiddling
Sword lilies,gladiolas
Sword lily,gladiolus
Swords,cutlasses
Sybaritic,luxuriant
,luxurious
Symbolize,represent
Sympathize,empathise
Syndicalist,anarchist
Synonym finder,thesaurus
Synthetic heroin,methadone
Synthetic resin,polyester
,polythene
Syrup,grenadine
Table game,billiards
Tableware,chopstick
Taciturnity,reticence
Tactical maneuver,stratagem
Tadpoles,polliwogs
Tailing,shadowing
Take place,supervene
Taken for granted,axiomatic
Taken issue,disagreed
Taken the stand,testified
Takes issue,disagrees
Takes the stand,testifies
Taking care,attending
Taking for granted,presuming
Taking heed,listening
Taking place,occurring
Talc,soapstone
Talk terms,negotiate
Talked about,discussed
Talked over,conferred
Talks about,discusses
Tapering off,dwindling
Tapped,exploited
Taste,sweetness
Taught new skills,retrained
Tavern keepers,publicans
Tax write-off,deduction
Taxable,nonexempt
Taxi ranks,cabstands
Taxonomic category,subfamily
Teaches,instructs
Teaching,lecturing
,schooling
Tears,lacerates
,sniveling
Technician,webmaster
Technique,brushwork
Technologists,engineers
Tedious,deadening
,wearisome
Teenager,stripling
Teeth,dentition
Telephony,voicemail
Television camera,camcorder
Television reporter,anchorman
Tells,digresses
Telltale,revealing
Tempering,annealing
Temporal relation,synchrony
Tempting,beguiling
Tenacious,retentive
Tending,attention
,inclining
Tendon,hamstring
Tercentenary,triennial
Terrestrially,mundanely
Territories,districts
Testifiers,deponents
Thence,therefrom
Theory,patchwork
Thermoplastic,celluloid
Thicket,brushwood
Thing constructed,structure
Think about,entertain
Think back,reminisce
Thorns,irritants
Thoroughbred race,preakness
Thoroughgoing,downright
Thought transference,telepathy
Threaded,meandered
Threatened,imperiled
Threatens,endangers
Thrived,prospered
Throbbing,pulsating
Throng,concourse
Thrown-away,discarded
Thumb,hitchhike
Thunderous,deafening
Thwart,frustrate
Tights,pantyhose
Timbre,stridency
Time of life,childhood
,seventies
,widowhood
Timer,stopwatch
Timidly,bashfully
Tinkering,puttering
Tip,baksheesh
Tirade,philippic
Tiredness,eyestrain
Toady,sycophant
Told,digressed
,recounted
Tomfoolery,craziness
Toothsome,palatable
Tops,mastheads
Tore,lacerated
Tormented,anguished
Tosses away,jettisons
Total,aggregate
,outnumber
Totes,carryalls
Touch-me-not,celandine
Touching,affecting
Tour,walkabout
Tousles,dishevels
Toy,plaything
Toy dog,pekingese
Tractor,bulldozer
Trade good,commodity
Trading,exporting
Traduces,badmouths
Traffic jams,gridlocks
Traffic signal,stoplight
Training,educating
Traitorous,faithless
Transcending,exceeding
Transgression,evildoing
Transition,flashback
Transmission,imparting
Transmit,broadcast
Transoms,fanlights
Transport,enrapture
Transported,enchanted
Transports,enthralls
Transposing,permuting
Trap,ambuscade
Trapping,caparison
Traveling bags,suitcases
Travelled,navigated
Travelling,commuting
Travels,navigates
Treading,trampling
Treasuries,bursaries
Treasury,exchequer
Treatise,monograph
Tree farmers,foresters
Trellises,espaliers
Trembling,shivering
Tremulous,quavering
Trial period,probation
Trickling,dribbling
Trickster,prankster
Tried unsuccessfully,attempted
Triggered,activated
Triggers,activates
Trikes,tricycles
Trilaterals,triangles
Trip,junketeer
Tripped,travelled
Triumphs,victories
Triviality,pettiness
Trolley,streetcar
Troubadours,minstrels
Troublemakers,agitators
Troubling oneself,bothering
Truce,armistice
True bacteria,botulinum
Tuneful,melodious
Tunnel,underpass
Tunnelling,burrowing
Tunnels,catacombs
Turgid,bombastic
Turn out,eventuate
Turncoats,deserters
Turning turtle,capsizing
Turpitude,depravity
Turtles,terrapins
,tortoises
Tutelage,tutorship
Tutelary,custodial
Twine,interlace
Twisting,squirming
Twists,entangles
Two weeks,fortnight
Two-faced,deceitful
Typewriter paper,onionskin
Typify,epitomise
,epitomize
Typos,misprints
Tyros,beginners
U-boat,submarine
US physicist,michelson
Ulcerated,cankerous
Umlaut,diaeresis
Unalterably,immutably
Unaltered,unchanged
Unbelieving,atheistic
Unblushing,shameless
Unbridled,unchecked
Unchanged,unaltered
Unchecked,unbridled
Uncut,untrimmed
Undeceived,disabused
Undercover work,espionage
Undergarment,brassiere
Undermining,weakening
Underskirt,petticoat
Understanding,hindsight
Understated,minimised
,minimized
Understates,minimises
,minimizes
Undertaker,mortician
Underwater,submerged
,submersed
Undismayed,undaunted
Undoes,destructs
Undying,deathless
Uneasily,anxiously
Unembarrassed,unabashed
Unfailing,foolproof
Unfavorable judgment,criticism
Unfettered,unchained
Unforgettably,memorably
Unfortunate persons,survivors
Unfortunately,unluckily
Ungrateful,thankless
Unharmed,unscathed
Unhorses,dismounts
Unique,unequaled
United,federated
,reunified
Unites,federates
,reunifies
Unity,integrity
Unlocked,unlatched
,unsecured
Unmarried woman,signorina
Unprocessed,unrefined
Unravelling,unpicking
Unrolling,unwinding
Unschooled,untutored
Unsecured bond,debenture
Unskilled person,bootblack
Unsought,undesired
Unsuccessful,stillborn
Untarnished,untainted
Untasted,untouched
Untruth,falsehood
Unusual person,automaton
Unusual persons,anomalies
Unvarnished,unstained
Unwinding,uncoiling
,unrolling
Unwisely,foolishly
Upper jaw,maxillary
Upraise,resurrect
Uprightly,honorably
Upstarts,wiseacres
Urging,exhorting
Useless repetition,tautology
User,exploiter
Uses too much,overworks
Vacating,resigning
Vaccinate,inoculate
Vaccinated,immunised
,immunized
Vaccinates,immunises
,immunizes
Vague,undefined
Vain,conceited
,egotistic
Validate,formalise
,formalize
Valorously,valiantly
Value,introject
Vanish,disappear
Variable resistors,rheostats
Varieties,cultivars
Variety,diversity
,potpourri
Variously,diversely
Vascular plant,evergreen
,succulent
Vascular structures,placentas
Vastly,immensely
Vastness,immensity
Veggie,vegetable
Vendors,marketers
Venerate,reverence
Venereal disease,gonorrhea
Venting,discharge
Vents,blowholes
Veritable,authentic
Veronica,speedwell
Verse,hexameter
Vertebrate,amphibian
,reptilian
Vertigo,dizziness
Very cordial,welcoming
Very intense,consuming
Very tired,knackered
Vest,waistcoat
Vested,enthroned
Vests,enthrones
Vibes,vibraharp
Vibrant,vivacious
Vibrate,oscillate
Vibrating,juddering
Victor,conqueror
Victory,landslide
Video digitizing,dithering
Viewer,spectator
Villain,scoundrel
Villainous,nefarious
Vindicator,apologist
Violating,breaching
Virtuoso,masterful
Visual impairment,blindness
Visual property,colouring
,lightness
Vituperation,invective
Vocal,outspoken
Vogue,bandwagon
Voiding,excreting
,excretion
Volatilised,vaporized
Volley,fusillade
Volume,hardcover
Volumes,hardbacks
,notebooks
Volumetric analysis,titration
Voluntaries,postludes
Voluptuaries,sybarites
Vomited,disgorged
,upchucked
Vomits,disgorges
Vote,balloting
Vowel,diphthong
Vowel rhyme,assonance
Vulgarism,scatology
Vying,competing
Wading bird,spoonbill
Wading birds,flamingos
Wagers,perfectas
Wailed,whimpered
Waking up,awakening
Walkway,boardwalk
Wallets,billfolds
Walloping,humongous
Walruses,seahorses
Wannabes,aspirants
War cry,watchword
Warned,cautioned
Warranted,justified
Warrants,justifies
Warranty,guarantee
Wash,calcimine
Washed,laundered
Washerwoman,laundress
Waste,pollutant
Wasted,pointless
Water pills,diuretics
Waterfronts,dockyards
Waterproofed,rainproof
Wave,pulsation
Waver,fluctuate
Wavered,hesitated
Wavers,hesitates
Waving,beckoning
Way,staircase
Wayward,obstinate
Wedge,moldboard
,plowshare
Weed killer,herbicide
Weight,heaviness
Well-kept,shipshape
Whacking,thrashing
,trouncing
Wheaten,wholemeal
Wheeled vehicles,handcarts
,pushcarts
,unicycles
Wheezing,asthmatic
Whimsical,impulsive
Whiners,crybabies
,grumblers
Whiny,querulous
Whippers,switchers
Whipping boy,scapegoat
Whirlpool,charybdis
,maelstrom
White cell,leukocyte
White clovers,shamrocks
White walnut,butternut
White wine,sauternes
Whole note,semibreve
Wholesaler,middleman
Whooping cough,pertussis
Why,wherefore
Wide,extensive
Wild bean,groundnut
Will,testament
Wing,backstage
Wins over,convinces
Winter melons,honeydews
Wishful thinkers,escapists
With curses,profanely
With little effort,trivially
With sadness,dolefully
Withdraw,disengage
Withdrawal,breakaway
Withdrawn,reclusive
,retreated
Withering,shrinking
Without a doubt,assuredly
Without being seen,invisibly
Without delay,summarily
Without emotion,stoically
Without exaggeration,literally
Without offspring,childless
Without taking pains,cursorily
Without water,anhydrous
Wittingly,knowingly
Woeful,woebegone
Wolf spider,tarantula
Won over,convinced
Wonderful,marvelous
Wood anemones,snowdrops
Wood shavings,excelsior
Woodchuck,groundhog
Woodland,greenwood
Woodpecker,sapsucker
Woodworker,carpenter
Woodworking,carpentry
Wooing,courtship
Word picture,portrayal
Word pictures,portraits
Word squares,acrostics
Work surfaces,tabletops
Workouts,exercises
Workshops,binderies
World,existence
,macrocosm
Worlds,universes
Worm-shaped,vermiform
Worms,nematodes
Worried,disturbed
Worries,headaches
Worrying,badgering
Worsening,declining
,downswing
Worshipping,idolising
,idolizing
Worth,deserving
Worth remembering,memorable
Wrapper,housecoat
Wrappers,negligees
,peignoirs
Wrestling,grappling
Wrinkling,puckering
Writes,scribbles
Writhed,contorted
Writhing,wriggling
Writing,scrawling
Written,scribbled
Wrong,incorrect
Wrongdoers,offenders
Wrongful conduct,injustice
X ray,mammogram
Yaws,frambesia
Yellow squash,crookneck
Yellow turnips,rutabagas
Yen,hankering
Yielding,affording
,relenting
Young fish,whitebait
Youth subculture,skinheads
Zucchini,courgette
Abbreviating,shortening
Abductors,kidnappers
Abhorred,abominated
Abhorrence,execration
Abhorring,execrating
Abhors,abominates
Abjuration,retraction
Absentminded,abstracted
Absolved,exculpated
,exonerated
,vindicated
Absorbing,engrossing
Abstinent,nondrinker
,teetotaler
Abused,maltreated
,mistreated
Abusing,fracturing
Academic degrees,doctorates
Accelerating,quickening
Accepted,recognized
Accepting,consenting
Accommodatingly,obligingly
Accommodation,adjustment
Accompanying,consequent
Accorded,harmonised
,harmonized
Accords,harmonises
,harmonizes
Accountant,controller
Accumulation,collection
Accusation,allegation
,indictment
Accusing,arraigning
,impeaching
Acerbic,astringent
Aces,singletons
Achievable,realizable
Acid,blistering
,sulphurous
Acoustic device,mouthpiece
Acoustic devices,megaphones
Acquaintance,connection
Acquainted,introduced
Acquaints,introduces
Acquits,exculpates
,exonerates
Acrobatic feat,handspring
Acrobatic feats,headstands
Acrobats,aerialists
Across the country,nationally
Act of crushing,compaction
Acted upon,influenced
Acting,performing
Activating,energizing
,triggering
Acts upon,influences
Actuation,propulsion
Addendum,supplement
Addressing,haranguing
Adjacency,contiguity
Adjusting,conforming
Adjustment,alteration
Adman,advertiser
Administration,governance
Administrators,executives
Admission,confession
Admonitory,cautionary
Adored,worshipped
Adrift,rudderless
Adulators,flatterers
Adulterer,fornicator
Advance,betterment
Advanced,encroached
Advances,encourages
,encroaches
Advertises,publicizes
Adviser,consultant
Advising,suggesting
Advocates,recommends
Aggravate,exacerbate
,exasperate
Aggregators,collectors
Aggressors,assailants
Aglitter,glistering
,glittering
Agreeably,pleasantly
Agreeing,concurring
Agreement,connivance
Aid,assistance
Aiming,purporting
Aims,objectives
Airily,flippantly
Airports,aerodromes
Albums,scrapbooks
Alcohol,intoxicant
Algebra,quadratics
Alienates,disaffects
Alienating,estranging
Aliens,foreigners
Alimentary paste,fettuccine
,tortellini
,vermicelli
All over,everyplace
,everywhere
All-knowing,omniscient
All-powerful,omnipotent
Allegiance,commitment
Alleles,recessives
Alleviating,palliating
Allocates,apportions
Allocation,parcelling
Allot,distribute
Allowing,permitting
Altogether,completely
Altruistically,selflessly
Amazed,astonished
Amazes,astonishes
,dumbfounds
Amazing,astounding
,flummoxing
Ambiance,atmosphere
Ambushes,bushwhacks
Ambushing,scuppering
Amok,demoniacal
Amphetamine,benzedrine
Amphibian,salamander
Amplifying,magnifying
Analgesic,painkiller
Ancestor,antecedent
,progenitor
Ancestors,ascendants
Ancestries,bloodlines
Anemone,windflower
Angered,infuriated
Animal scientists,zoologists
Animal tissue,epithelium
Animating,enlivening
Animators,energisers
,energizers
Annihilated,eradicated
Annihilates,eradicates
Annihilating,decimating
Anniversary,centennial
Annotation,postscript
Announced,proclaimed
Annoyance,irritation
Annoying,bothersome
,irritating
,nettlesome
Annul,invalidate
Ant lions,doodlebugs
Antagonise,counteract
Anti-inflammatory,prednisone
Antibody,agglutinin
,monoclonal
,precipitin
Anticipating,foreseeing
,predicting
Anticipation,expectancy
,prediction
Antiviral,interferon
Apartment,maisonette
Apelike,anthropoid
Aperture,embouchure
Aphids,greenflies
Apologist,vindicator
Appal,scandalise
,scandalize
Apparent,ostensible
Apparently,ostensibly
Appeal,adjuration
Appeals,entreaties
Appearing like,resembling
Appease,conciliate
,propitiate
Appeasing,mollifying
Appendages,tailpieces
Appetizers,antipastos
Apple polishers,grovellers
Applicability,pertinence
Applicator,paintbrush
Applied mathematics,statistics
Appointed,prescribed
Appointment,nomination
Apportioning,allocating
Appraisal,assessment
Appraising,evaluative
Appreciatively,gratefully
Appreciators,oenophiles
Apprenticed,indentured
Appropriating,earmarking
Approval,permission
Approved,sanctioned
Aptness,propensity
Aquatic birds,waterfowls
Arbitrated,interceded
Arbitrates,intercedes
Archaic,antiquated
Architectural style,romanesque
Arisen,originated
Arises,originates
Aristocracy,knighthood
Aristocrats,patricians
Arming,rearmament
Army units,battalions
,infantries
Arousal,incitement
Aroused,stimulated
Arrangers,organisers
,organizers
Arrival,attainment
Arrivals,latecomers
Article,knickknack
Articles,breakables
Articulately,eloquently
Articulates,pronounces
Artillery fires,cannonades
Artisan,journeyman
Artistic movement,minimalism
Arts,humanities
As yourself,personally
Ascetics,abstainers
Ask humbly,supplicate
Asking,consulting
Asphyxiated,suffocated
Asphyxiates,suffocates
Aspires,overshoots
Assailable,undefended
Assailants,aggressors
Assembling,collecting
Assented,acquiesced
Assents,acquiesces
Assertion,contention
Assessing,evaluating
Assignable,negotiable
Assigned,attributed
Assigns,attributes
Associates,bedfellows
Associating,connecting
Assorts,affiliates
Assumed,fictitious
Assurance,confidence
Astronomers,stargazers
Astuteness,shrewdness
At the end,terminally
Athletic contest,pentathlon
Athletic contests,decathlons
Atomizers,airbrushes
Attached,affiliated
Attempted,undertaken
Attempts,endeavours
,undertakes
Attesting,certifying
Audience,readership
Audit,scrutinise
Authorising,empowering
Authoritarian,autocratic
Authorities,government
Autoclave,steriliser
,sterilizer
Autocracies,monarchies
Autocratic,peremptory
Avenged,retaliated
Avenges,retaliates
Averse,indisposed
Avowal,professing
Awaiting payment,receivable
Awareness,cognisance
,cognizance
Awful,horrendous
Awkwardness,clumsiness
Babbler,chatterbox
Babblers,chatterers
Babbling,blathering
Backbiters,slanderers
Backing up,supporting
Backlash,resiliency
Backpacks,haversacks
Backwash,slipstream
Backwoods,hinterland
Bad luck,misfortune
Bade,subscribed
Badger dogs,dachshunds
Bag,pocketbook
Baited,tantalised
,tantalized
Baits,tantalises
,tantalizes
Bakery,patisserie
Baleen whales,razorbacks
Ballad maker,songwriter
Ballistic capsule,spacecraft
Balls,cotillions
Banal,threadbare
Baneful,pernicious
Banished,ostracised
,ostracized
Banishes,blackballs
,ostracises
,ostracizes
Banister,balustrade
Banknotes,greenbacks
Banning,forbidding
Banters,railleries
Baptised,christened
Bar charts,histograms
Bar-room plant,aspidistra
Barbed wire,concertina
Barges,houseboats
Barrens,wastelands
Barriers,roadblocks
Basis,groundwork
Bath linens,washcloths
Battle,armageddon
,engagement
Beam scales,steelyards
Bearing,tolerating
Beaten,vanquished
Beats,vanquishes
Beaus,boyfriends
Beautician,manicurist
Bed linen,pillowcase
Bedding,bedclothes
Bedevilling,crucifying
Bedroom,bedchamber
Beggar,panhandler
Beggars,mendicants
Begged,importuned
,panhandled
Begging,mendicancy
Beginning,commencing
,incipience
,incipiency
Begs,importunes
,panhandles
Beguiled,enthralled
,hoodwinked
Behavior,deportment
Behead,decapitate
Belfries,campaniles
Believer,monotheist
,worshipper
Believers,worshipers
Belittling,derogating
Benches,banquettes
Beneath the tongue,sublingual
Beneficiaries,pensioners
Beryl,aquamarine
Bespeaking,indicating
Bestowal,conferment
Bewildered,confounded
Bewilderment,bafflement
,puzzlement
Bewitching,enchanting
,entrancing
Biases,prejudices
Bibles,scriptures
Biblical,scriptural
Bicycles,backpedals
Bidding,entreating
Bids,subscribes
Bier,catafalque
Bike,motorcycle
Billies,truncheons
Billy,nightstick
Bitterness,resentment
Bizarre,outlandish
Blabbermouth,talebearer
,tattletale
Black sheep,scapegrace
Black tea,darjeeling
Blameless,inculpable
Bland,flavorless
Blanking out,forgetting
Blatant,vociferous
Bleeding,hemorrhage
Blizzards,snowstorms
Blockaded,barricaded
Blocks up,barricades
Blood disease,hemophilia
Blood poisoning,septicemia
Bloom,effloresce
Blot,fingermark
Blouse,shirtwaist
Blows,sideswipes
Blowsy,slatternly
Blue blood,aristocrat
Blue cheese,gorgonzola
Board game,backgammon
Bode,foreshadow
Boded,prefigured
Bodes,prefigures
Boding,betokening
Book louse,deathwatch
Booming,prospering
Bootlegs,moonshines
Boozers,alcoholics
Boringly,tiresomely
Botanical gardens,arboretums
Botany,vegetation
Bother,discommode
Bothered,disobliged
Bothers,disobliges
Bottle openers,corkscrews
Bottoms,undersides
Bounded,ricocheted
Bounding,trammeling
Boundlessness,infinitude
Bountiful,bighearted
,openhanded
Bowdlerised,expurgated
Bowdlerises,expurgates
Bowdlerising,castrating
Bowed down,prostrated
Bowls,porringers
Bows,genuflects
Bows down,prostrates
Boxing,fisticuffs
Boxing match,prizefight
Boy,fauntleroy
Bracelet,watchstrap
Bracelets,watchbands
Bracing,crosspiece
Branched,bifurcated
Branches,bifurcates
Brave,courageous
Breach,transgress
Bread and butter,livelihood
Breakup,separation
Breath,inhalation
Breathed,hiccoughed
Breathing out,exhalation
Bred,engendered
Briar,sweetbrier
Briars,eglantines
Bringing forth,generating
Bringing to light,unearthing
Brisk,refreshing
Broad,unspecific
Broadcasting,televising
,television
Brogue,clodhopper
Brooders,incubators
Brooding,meditative
,reflective
,ruminative
Brothel,bawdyhouse
Brotherhood,fraternity
Brushes,underwoods
Bucked up,encouraged
Buckling under,succumbing
Buffalo clover,bluebonnet
Bugs,beleaguers
Building blocks,headstones
Builds,constructs
Bulge,protrusion
Bulges,extrusions
Bull fiddle,contrabass
Bullies,roughnecks
Bunch,clustering
Bunglers,blunderers
Burial,entombment
Burial chambers,mausoleums
,sepulchers
,sepulchres
Burlap bags,gunnysacks
Burning,smoldering
Burrowing,tunnelling
Buses,charabancs
Bushes,chaparrals
Business,dealership
,occupation
Butchers,slaughters
Butter cookie,shortbread
Buxom,curvaceous
Buyers,purchasers
Buying,purchasing
By indirect means,secondhand
Cabarets,nightclubs
,nightspots
Cabbies,cabdrivers
Cabins,staterooms
Cable railways,funiculars
Cables,telegraphs
Cabooses,cookhouses
Cajoling,blarneying
,inveigling
Calamitous,disastrous
Calcium blocker,nifedipine
Calculated,deliberate
Calculation,estimation
Called,telephoned
Calligraphy,penmanship
Calling,summonsing
Calls,telephones
Calm,equanimity
Calumny,defamation
Came up,resurfaced
Campaign,expedition
Campaigners,candidates
Campground,encampment
Cancellation,rescission
Candidate,campaigner
Caning,wickerwork
Canvases,tarpaulins
Canvassers,solicitors
Capacitors,condensers
Capital of Slovakia,bratislava
Captivating,bewitching
Captive,imprisoned
Capture,kidnapping
Capturing,enamouring
Car,automobile
Car manufacturers,automakers
Card games,solitaires
Cardiac muscle,myocardium
Carefully weighed,considered
Caretakers,concierges
Carpal bones,trapezoids
Carries,piggybacks
,transports
Cartridge belts,bandoleers
Castigating,chastising
Castigation,upbraiding
Casts off,exfoliates
,repudiates
Casual,insouciant
,nonchalant
Catharsis,abreaction
Causal factor,determiner
Caused to suffer,persecuted
Causes to suffer,persecutes
Causing friction,scratching
Cavorting,frolicking
,skylarking
Celebrated,solemnised
,solemnized
Celebrates,solemnises
,solemnizes
Cemeteries,graveyards
Cemetery,necropolis
Census taker,enumerator
Centrifuges,separators
Ceramic wares,porcelains
Certificate,credential
Chalcedony,heliotrope
Chalky,calcareous
Challenging,gainsaying
Change integrity,incinerate
,pasteurise
Change of color,blackening
,lightening
Change of direction,turnaround
Change of shape,broadening
,contortion
Changed integrity,evaporated
,solidified
Changeover,conversion
Changes integrity,evaporates
,solidifies
Changing by reversal,correcting
Changing integrity,liquefying
,vaporising
,vaporizing
Changing magnitude,increasing
Changing shape,flattening
,stretching
Changing surface,roughening
Changing taste,sweetening
Character printer,typewriter
Charge,accusation
Chargeable,indictable
Charging,appointing
Charlatan,mountebank
Charmed,captivated
Charms,captivates
Chastened,castigated
Chastens,castigates
Chattering,maundering
,palavering
Chatting,confabbing
Chatty,loquacious
Cheaters,tricksters
Cheerless,depressing
Chemical agents,scavengers
Chemical reaction,hydrolysis
Chemist,apothecary
,pharmacist
Chess moves,checkmates
Chest of drawers,chiffonier
Chewed,masticated
Chews,masticates
Chiding,lambasting
Chimney,smokestack
Chimney corners,inglenooks
Chimneys,stovepipes
Chiropodist,podiatrist
Chokers,stranglers
Church,protestant
Church member,congregant
Church officers,sacristans
Churches,cathedrals
Ciphering,encrypting
Circuitous,roundabout
Circulating,podcasting
Circumspection,discretion
Citizen,repatriate
Citizenry,electorate
Citrus tree,grapefruit
City,metropolis
City district,waterfront
Claiming,arrogating
Clambering,scrambling
Clandestine,undercover
Clapping,applauding
Clarified,elucidated
Clarifies,elucidates
Classmate,schoolmate
Clauses,escalators
Clavicle,collarbone
Claw,tenterhook
Clean and honest,antiseptic
Cleanly,flawlessly
Cleanser,dentifrice
Cliffs,precipices
Climatic zone,subtropics
Climaxed,culminated
Climaxes,culminates
Climb-down,withdrawal
Clinic,dispensary
Clogging,congesting
Cloistered,monastical
Clothes designers,couturiers
Clothing,appareling
,habiliment
Clots,coagulates
Cloudburst,waterspout
Clowning,buffoonery
Clowns,harlequins
Cloying,saccharine
,surfeiting
Coalescence,concretion
Coastal plains,tidewaters
Cobblers,shoemakers
Cocoas,chocolates
Coelenterates,cnidarians
Coerced,terrorized
Coerces,terrorizes
Coffeepot,percolator
Coffin nails,cigarettes
Coifs,hairstyles
Coincided,overlapped
Collaborated,cooperated
Collaborates,cooperates
Collapse,heatstroke
Collect,accumulate
Collecting,assembling
Collectivism,bolshevism
Collector,aggregator
Collectors,archivists
Colluding,conspiring
Colonnades,peristyles
Colony,settlement
Colossal,prodigious
,stupendous
Coltish,rollicking
Combine,synthesise
,synthesize
Comebacks,rejoinders
Comedies,melodramas
Comes up,resurfaces
Coming together,rendezvous
Command,injunction
Commandeering,skyjacking
Comment,annotation
Comments,wisecracks
Commie,bolshevist
Commiserate,sympathise
Commissariat,provisions
Commit,perpetrate
Commitment,allegiance
Committing forever,consigning
Common fraction,trillionth
Common people,gentlefolk
Common thorn apple,jimsonweed
Commonly,ordinarily
Commonplaces,platitudes
Communicable,contagious
Companion,playfellow
Compelling,obligating
Competitor,challenger
Competitors,contenders
Complainants,plaintiffs
Completely,altogether
Completion,graduation
Compliance,conformity
Composition,authorship
Compositor,typesetter
Compresses,constricts
Compression bandage,tourniquet
Comprising,containing
Compulsive,workaholic
Computer memory,scratchpad
Computes,calculates
Conceding,confessing
Conceivable,imaginable
Concern,solicitude
Concerned,interested
Concerning,pertaining
Concubines,courtesans
Condemned,excoriated
Condemns,excoriates
Condensers,capacitors
Conducted business,transacted
Conductors,electrodes
Conferrers,presenters
Confessedly,admittedly
Confidingly,trustfully
Confirmed,reasserted
Confiscates,sequesters
Confiscating,impounding
Confiscation,arrogation
Conformity,compliance
Confused,bewildered
,disjointed
,disordered
Confusing,befuddling
,perplexing
Confusion,perplexity
Confuting,disproving
Congratulate,compliment
,felicitate
Conning,defrauding
Cons,goldbricks
Conservative,capitalist
Conservatives,hardliners
Consoling,comforting
Constantly,invariably
Constants,parameters
Constrained,encumbered
Constriction,bottleneck
Constructor,contractor
Construes,interprets
Consummation,fulfilment
Contagion,diphtheria
Contagious disease,scarlatina
Containing,comprising
Contemplation,meditation
,reflection
,retrospect
Contemporaries,generation
Contemptuously,scornfully
Contended,postulated
Contends,postulates
Content words,qualifiers
Continuing,proceeding
Contour,streamline
Contraceptive,spermicide
Contravening,infringing
Contrite,remorseful
Controllable,governable
Controller,accountant
Controls,regulators
Conversational,colloquial
Conversion,changeover
Converts,proselytes
Conveyable,assignable
Cooking utensil,enamelware
Coordinating,organising
Copier,duplicator
Copiously,abundantly
Copying,simulating
Cornbread,johnnycake
Corporate executives,presidents
Correction,emendation
Corrective,prosthesis
Corrupt,demoralise
,demoralize
Corrupts,misdirects
Council chambers,boardrooms
Counselled,admonished
Counsels,admonishes
Countable,enumerable
Counteract,antagonise
Counterbalance,compensate
Counterpanes,bedspreads
Counters,tabulators
Countervailing,offsetting
Counting,numerating
,numeration
Countless,numberless
,unnumbered
Country of origin,fatherland
,motherland
Coupling,turnbuckle
Couriers,messengers
Course catalog,prospectus
Courses,appetisers
,appetizers
,racetracks
Court,judicature
Court game,volleyball
Courtesans,concubines
Covenants,concordats
Covering material,fiberglass
,fibreglass
Cowboy,cowpuncher
Coy,overmodest
Crackpots,screwballs
Cradle,provenance
Crank,crosspatch
Crazily,dementedly
Crazy,unbalanced
Creasing,scrunching
Create mentally,schematize
Creating,organizing
Creation,needlework
Credence,acceptance
Credible,believable
Creeps,pussyfoots
Crescent rolls,croissants
Crests,cockscombs
Criminal,malefactor
Criminal class,underworld
Cringing,grovelling
Criticized severely,fulminated
Criticizes severely,fulminates
Critics,nitpickers
Crookedly,lopsidedly
Crooners,balladeers
Crossing,jaywalking
,traversing
Crucified,bedevilled
Crushed,humiliated
,telescoped
Crushes,telescopes
Crushing,oppressing
Crying,blubbering
,exclaiming
Cryptic,mysterious
,mystifying
Crystallises,enlightens
Cubic centimeter,milliliter
,millilitre
Cubic meters,kilolitres
Cubs,greenhorns
Cudgel,shillelagh
Culpably involved,implicated
Cultivation,beekeeping
Curbed,controlled
Curdled,coagulated
Curiously,peculiarly
Cursed,blasphemed
Curses,blasphemes
Curtailed,restricted
Custodians,caretakers
Custody,detainment
Cut of meat,tenderloin
Cuts off,interrupts
Cutting,dissection
Cutting off,abscission
Cylinder,stalactite
,stalagmite
Dabbled,splattered
Dabbler,dilettante
Damage,defacement
,impairment
Damned,unredeemed
Dampening,moistening
Dance music,tarantella
Danger,insecurity
Dangerously,perilously
Danseuses,ballerinas
Daubing,plastering
Deadbeats,defaulters
Deadlock,standstill
Deadlocked,stalemated
Deadly nightshade,belladonna
Deafening,thunderous
Dealers,bargainers
Debaucheries,bacchanals
Debauchery,saturnalia
Decadence,degeneracy
Decay,deliquesce
Deceitful,fraudulent
Decided,orientated
Decidedly,definitely
Decides,orientates
Decision,conclusion
Deckhand,roustabout
Declaring,canonizing
Decline,diminution
Declivity,declension
Decoded,deciphered
Decoding,decryption
Decoration,titivation
Decorative,ornamental
Decreases,diminishes
Decriminalising,legalizing
Decriminalizing,legalising
Decrying,condemning
Dedicate,consecrate
Deducted,subtracted
Deepened,compounded
Deeply,profoundly
Defaced,disfigured
Defaces,disfigures
Defamatory,calumnious
,slanderous
Defame,calumniate
Defamed,besmirched
,denigrated
Defames,besmirches
,denigrates
Defaming,slandering
Defeating,overcoming
Defenders,protectors
Defense,entrapment
Defensive structure,stronghold
Defensive structures,fortresses
Deficiency,inadequacy
Deficits,shortfalls
Defies,withstands
Defining,delimiting
Deflective,refractive
Deformation,distortion
Degeneration,devolution
Degradation,debasement
Degraded,dissipated
Deicers,defrosters
Deicing,defrosting
Delay,disruption
Delays,extensions
Delegating,deputation
Deliberate,calculated
Deliberately deviant,perversely
Deliberation,advisement
Delicious,delightful
Delivering the goods,succeeding
Demand,insistence
Demands,ultimatums
Demobilise,inactivate
Demolished,dismantled
Demolishes,pulverises
Demoting,relegating
Denial,abnegation
Denials,disavowals
Denominated,designated
Denominates,designates
Dentifrice,toothpaste
Denture,bridgework
Denudes,defoliates
Denying oneself,abnegating
Departure,difference
Depicting,portraying
Deplorably,lamentably
Deporting,flustering
Depository,storehouse
Deprecating,belittling
Deprive,dispossess
Deprived of leaves,defoliated
Deputation,delegation
Deputing,delegating
Deputy,vicegerent
Designate,denominate
Designers,architects
,decorators
Designing,contriving
Desirous of owning,possessive
Desisting,abstaining
Desperate,despairing
Despoilment,spoliation
Detailed,elaborated
Detectable,noticeable
Deter,discourage
Determinedly,unshakably
Determines,ascertains
Determining,refracting
Deterrent,impediment
Devastation,desolation
Development,phenomenon
Deviance,aberration
Devilish,diabolical
Devilishly,fiendishly
Devised,formulated
Devoted to pleasure,hedonistic
Devoting,dedicating
Diacritical mark,circumflex
Diagnosis,urinalysis
Dictates,prescribes
Dictionaries,gazetteers
Dictionary,unabridged
Die,asphyxiate
,predecease
Differential,derivative
Digging,excavation
,shovelling
Digital computers,mainframes
Digressive,tangential
Dilapidated,ramshackle
Dilating,distending
Diminishing,decreasing
Dinner parties,beanfeasts
Diocese,episcopate
Dipped,swaybacked
Direct,unmediated
Dirges,threnodies
Disabused,undeceived
Disaffected,rebellious
Disaffecting,alienating
Disaffection,alienation
Disagreeing,dissenting
Disagreement,dissension
,dissidence
Disappointed,frustrated
Disastrous,calamitous
Disavowal,disclaimer
Disbelief,skepticism
Disciplines,bailiwicks
Disclosure,revelation
Discoloration,bloodstain
Disconnecting,uncoupling
,unplugging
Discounting,dismissing
Discourtesy,disrespect
Discriminated,segregated
Discriminates,segregates
Discrimination,favoritism
Discussion,postmortem
Diseased,pathologic
Disembowel,eviscerate
Disengagement,detachment
Disentangled,extricated
Disentanglement,untangling
Disentangles,extricates
Disgraced,dishonored
Disgraceful,scandalous
Disgraces,dishonours
Disguise,camouflage
Disharmonious,discordant
Dishonesty,corruption
Dishonourably,shamefully
Dishrags,dishcloths
Disinfectants,germicides
Disinterment,exhumation
Dismantled,demolished
Dismissed,discharged
Dismissing from work,downsizing
Disown,disinherit
Disparage,depreciate
Disparaged,deprecated
Disparagement,derogation
Disparages,deprecates
Dispatch,communique
Displaying,exhibiting
Disposing,discarding
Disputed,challenged
,quarrelled
Disputes,challenges
Disruptive,tumultuous
Dissenters,dissidents
,protesters
Dissidents,dissenters
Dissolving,disbanding
Distance,wingspread
Distilled,sublimated
Distilling,condensing
Distills,sublimates
Distinctness,legibility
Distinguishing,discerning
Distorting,falsifying
Distressing,disturbing
,perturbing
Distributing,dispensing
Disturbance,hullabaloo
Disturbed,disquieted
Disunited,fragmented
Diuretic,furosemide
Diversified,variegated
Diversifies,variegates
Diversion,digression
,recreation
Dives,jackknifes
Divesting,defrocking
,unfrocking
Divide,initialise
,initialize
Dividends,numerators
Divorce,dissociate
Doctors,physicians
Doctrine,philosophy
Dogged,unyielding
Dogging,persisting
Doldrums,stagnation
Domestic cat,abyssinian
Dominance,ascendance
,ascendancy
Donors,conferrers
Doodads,doohickeys
Dormancy,quiescence
Double decomposition,metathesis
Dovish,pacifistic
Downhearted,dispirited
Downpour,cloudburst
Draft horse,clydesdale
Drafting instrument,protractor
Draining,exhausting
Dramatist,playwright
Drawer,cartoonist
Drawing,describing
Drawing pins,thumbtacks
Drawn,unsheathed
Drawn out,temporised
,temporized
Draws,delineates
,unsheathes
Draws out,temporises
,temporizes
Dream,woolgather
Dressing,dandifying
Dressmaker,seamstress
,sempstress
Dried-out,desiccated
Driver,charioteer
Driving away,dispelling
Driving or forcing,compelling
Dropping,plummeting
Drowsiness,somnolence
Drugged,narcotised
,narcotized
Drum,tambourine
Drunk,inebriated
Drunken revelry,debauchery
Drunkenness,insobriety
Dry runs,rehearsals
Duly,punctually
Dumb shows,pantomimes
Dunce,dunderhead
Dunces,blockheads
Dungeons,oubliettes
Duration,permanence
,permanency
Dusters,sandstorms
Dustman,garbageman
Duty,assignment
,obligation
Dweller,inhabitant
Dwelling,consisting
Earpieces,headphones
Earth science,oceanology
Ease,facilitate
Easily spread,infectious
Eatery,restaurant
Ebullience,enthusiasm
Eclipse,overshadow
Economic condition,prosperity
Economic crisis,depression
Economic theory,monetarism
Ecstasy,exaltation
Ecstatic,enraptured
Eddies,whirlpools
Edgy,overstrung
Edible fat,cracklings
Educators,pedagogues
Effigies,scarecrows
Effigy,simulacrum
Effluent,wastewater
Eggbeater,helicopter
Egoistic,egocentric
Egotists,egomaniacs
,swellheads
Elaborated,expatiated
Elaborates,expatiates
Elaborating,expounding
Elasticity,resilience
Elders,presbyters
Electioneering,canvassing
Electric eyes,photocells
Electric lamp,flashlight
Electronic devices,trackballs
Elf,leprechaun
Ellipsoidal,spheroidal
Elongated,lengthened
Elucidating,clarifying
Emaciating,macerating
Emaciation,maceration
Emancipated,manumitted
Emancipating,liberating
Embarrassing,mortifying
,unenviable
Embedding,implanting
Embezzlement,peculation
Embezzlers,peculators
Emblematic,symbolical
Empathise,sympathize
Emphasise,underscore
Emphasised,underlined
Emphasises,underlines
Emphasize,accentuate
Empiricism,positivism
Empty-handed,unrewarded
Emptying,evacuation
Enamored,infatuated
Encampment,campground
Encircled,surrounded
Enclosing,enveloping
Encoding,encryption
Encounters,skirmishes
Encumbers,constrains
Endangered,threatened
Endeavor,enterprise
Ended,terminated
Endlessly,infinitely
Endorser,subscriber
Ends,terminates
Energizing,activating
Enervating,enfeebling
Enfeeble,debilitate
Enfeebling,enervating
Engineering,technology
Engraving,inscribing
Enhanced,heightened
Enliven,invigorate
Enmity,antagonism
Ennobling,dignifying
Enormous,tremendous
Enrolling,recruiting
Ensnaring,entrapping
Entails,implicates
Enterprise,collective
Entertainers,bombshells
,performers
Enthronement,coronation
Enthusiasm,ebullience
,exuberance
Enthusiast,shutterbug
Enticement,temptation
Entrance,admittance
Enviously,covetously
Epic poems,rhapsodies
Epidemic disease,pestilence
Epigrammatic,aphoristic
Epitomes,prototypes
Equal,homogenize
Eradicate,annihilate
Eradicator,terminator
Erroneously,mistakenly
Escapades,adventures
Escapes,jailbreaks
Escorts,bodyguards
Essential amino acid,tryptophan
Established,instituted
Establishes,institutes
Esteeming,respecting
Ester,nucleotide
Estimate,overrating
Estimator,calculator
Evaluative,appraising
Evangelist,revivalist
Event that happens,occurrence
Every two years,biennially
Evil,wickedness
Evils,villainies
Evincing,expressing
Evolving,developing
Exacerbated,aggravated
Exacerbates,aggravates
Exaggerated,overstated
Exaggerates,overstates
Exalt,exhilarate
Exalted,idealistic
Exalting,beatifying
,glorifying
Exalts,inebriates
Examined,catechized
Examiner,scrutineer
Examines,catechizes
Examples,archetypes
,microcosms
Exceeds,transcends
Excellently,splendidly
Exceptionally,uncommonly
Excessive,inordinate
Excessively mournful,lugubrious
Exchange,logrolling
Exchequers,treasuries
Excites,stimulates
Excretion,defecation
Excusably,pardonably
Execute,accomplish
Executing,fulfilling
Exemplify,illustrate
Exercise devices,treadmills
Exhaustively,thoroughly
Exhibited,brandished
Exhibiting,displaying
Exhibits,brandishes
Exhilaration,excitement
Exile,expatriate
Exonerating,acquitting
Exotic dancer,striptease
Expanded,flourished
Expanding upon,annotating
,subjoining
Expands,flourishes
Expect,anticipate
Expectorant,robitussin
Explanation,accounting
,definition
Exploding,detonating
Explosion,detonation
Explosive devices,detonators
Expo,exhibition
Exponents,logarithms
Exposed to air,ventilated
Exposing,pillorying
Exposure,muckraking
Expressed,quantified
,verbalised
,verbalized
Expresses,quantifies
Expressway,throughway
Expurgate,bowdlerise
,bowdlerize
Expurgation,castration
Extemporises,improvises
Extended,protracted
Extenuating,mitigating
Extortionate,exorbitant
Extra time,tiebreaker
Extract,demodulate
Extramarital,adulterous
Extramarital sexes,adulteries
Extraneous,orthogonal
Extrasensory,paranormal
Extravagant,profligate
Extremely,positively
,preciously
,shockingly
Extremely deep,bottomless
Exultant,triumphant
Exultation,jubilation
Faced,confronted
Facial hairs,moustaches
Factor,ingredient
Factories,sweatshops
Factors,components
Factory,steelworks
Faculty members,professors
Faded,attenuated
Fading away,dissolving
Failed,miscarried
Fails,miscarries
Fairly,moderately
,reasonably
Faithfulness,dedication
Faithless,traitorous
,treasonous
Falcons,peregrines
Falling,descending
Falsification,refutation
Faltering,stammering
Familiarize,reacquaint
Famous,celebrated
Fancies,visualises
,visualizes
Fantastically,fabulously
Fantasy worlds,fairylands
Far-flung,widespread
Farm machines,harvesters
Farm workers,dairymaids
Farmer,husbandman
Farsightedness,presbyopia
Fascinated,hypnotised
,hypnotized
,mesmerised
,mesmerized
,spellbound
,transfixed
Fascinates,spellbinds
,transfixes
Fascinating,intriguing
Fascist,blackshirt
Fashion designers,costumiers
Fashion models,mannequins
Fat person,butterball
Fatal accidents,casualties
Fathomed,penetrated
Fathoms,penetrates
Fatigue,exhaustion
Faultless,impeccable
Fawning,obsequious
Fazing,unsettling
Fearlessly,intrepidly
Feasible,executable
Feasting,banqueting
Feeling,impression
Feigning,pretending
Feller,lumberjack
Fellow workers,colleagues
Fellows,companions
Felonies,burglaries
Female aristocrat,noblewoman
Female horses,broodmares
Femurs,thighbones
Fern allies,horsetails
Ferocity,fierceness
Fertilized,pollinated
Fertilizes,pollinates
Fervour,excitation
Festival,eisteddfod
Fibber,fabricator
Fictional,fabricated
Fiddlers,violinists
Field glasses,binoculars
Field of study,escapology
,futurology
,graphology
,numerology
Fields,firebreaks
,fireguards
Fiendishly,devilishly
Figurines,statuettes
Filamentous,threadlike
Filching,purloining
Filed,registered
Filtered,percolated
Filters,percolates
Fin,quintuplet
Final,concluding
Finally,ultimately
Financial condition,insolvency
Financial loss,nonpayment
Financial officers,treasurers
Finding,validation
,witnessing
Finds,determines
Fine,delicately
Finger plate,escutcheon
Finger plates,scutcheons
Finishing,completing
Firm,unshakable
,unwavering
Firmness,resolution
Firms,publishers
First balconies,mezzanines
First step,initiative
Fish ducks,mergansers
Fit,correspond
Fitted,dovetailed
Fixing,reparation
Fixing firmly,ensconcing
Flapping,fluttering
Flat solid,blackboard
,chalkboard
Flatworms,trematodes
Flawlessly,impeccably
Flawlessness,perfection
Fleshy,overweight
Flight,ballooning
Flip,somersault
Flirtatious,coquettish
Flirts,philanders
Flood,inundation
Flowering,blossoming
Flowering plant,angiosperm
Flowing together,confluence
Fluid mechanics,hydraulics
Fluttering,flickering
Flyer,broadsheet
Flyers,broadsides
Flyovers,overpasses
Foam,effervesce
Folded,corrugated
Folders,matchbooks
Foldout,centerfold
,centrefold
Folds,corrugates
Folds inwards,introverts
Folio,pagination
Following,postdating
Fond regard,attachment
Food elevator,dumbwaiter
Foot soldiers,musketeers
Football player,linebacker
Foothold,bridgehead
Forbade,disallowed
,prohibited
,proscribed
Forbids,interdicts
,proscribes
Forces,steamrolls
Forecasters,predictors
Foreign policy,neutralism
Forerunners,precursors
Forestalling,preclusion
,preventing
Foretells,harbingers
Forgetting,unlearning
Formally,officially
Formed into grains,granulated
Forming an outgrowth,excrescent
Forms into grains,granulates
Fornicators,adulterers
Forswearing,retracting
Fortify,strengthen
Fortune telling,divination
Forward,frontwards
Fostering,furthering
Foul,unsporting
Found,determined
Frank,forthright
Frauds,pretenders
Freeing somebody,disabusing
Freeway,expressway
Freeze-dry,lyophilize
Frenziedly,hectically
Frequently,oftentimes
Freshens,ventilates
Friar,franciscan
Frightened,terrorised
Frightening,terrifying
Frightens,terrorises
Frightful,horrifying
Front man,figurehead
Froth,whitewater
Frugal,economical
Fruit drinks,orangeades
Fruitfully,profitably
Fudge factor,correction
Fulfilling,satisfying
Full supplies,plenitudes
Fulsomely,unctuously
Function,polynomial
Fundamental,grassroots
Funded,bankrolled
Funereal,sepulchral
Further or added,additional
Futile,sleeveless
,unavailing
Garbling,distorting
Gardener,nurseryman
Gate,portcullis
Gates,tailboards
,turnstiles
Gathering,assemblage
,harvesting
Gauche,unpolished
Gauntness,emaciation
Gave back,reimbursed
Gazelles,springboks
General officers,brigadiers
Generality,prevalence
Generative,productive
Generator,alternator
,oscillator
Genetic,hereditary
Geniuses,superstars
Geographic points,epicenters
,epicentres
,workplaces
Geological formation,oceanfront
Geological process,glaciation
Geology,geophysics
Gerontology,geriatrics
Gestating,conceiving
Getting down,swallowing
Ghostly,phantasmal
Giant,gargantuan
Gibbous,humpbacked
Give suck,breastfeed
Give up,relinquish
Give-and-take,discussion
Given to lying,mendacious
Gives back,reimburses
Giving up,abandoning
,forfeiting
Gladdening,overjoying
Glasses,spectacles
Gliders,sailplanes
Glides,snowboards
Glut,gormandise
,gormandize
Gnu,wildebeest
Go through,experience
Godly,worshipful
Goes around,circulates
Goes ashore,disembarks
Going along,continuing
Going off,absconding
Gone around,circulated
Good,commonweal
Good for you,salubrious
Good manners,politeness
Gourmet,gastronome
Govern,regularise
,regularize
Governing,regulating
Government building,courthouse
,statehouse
Graceless,unpleasing
Gracing,decorating
Graded,stratified
Graduated,calibrated
Grammatical relation,qualifying
Grandeur,brilliance
Grandness,importance
Granted,vouchsafed
Grants,vouchsafes
Graphic symbols,subscripts
Grasp,comprehend
Grasps,apprehends
Graven,sculptured
Graveyards,cemeteries
Graybeard,methuselah
Greased,lubricated
Great ape,chimpanzee
Great apes,orangutans
Greedy,avaricious
,prehensile
Green-eyed monsters,jealousies
Greenhouses,orangeries
Greeted,recognised
Greeting,salutation
Greets,recognises
Grief,heartbreak
Grim,inexorable
,relentless
Grinding,travailing
Grinds down,tyrannises
,tyrannizes
Ground down,tyrannised
,tyrannized
Groundhogs,woodchucks
Grouses,ptarmigans
Grower,cultivator
Groyne,breakwater
Gruffness,hoarseness
Grumbler,complainer
Guarantee,underwrite
Guarantees,warranties
Guardianship,providence
Guidance,counseling
Guided,maneuvered
,manoeuvred
Guides,manoeuvres
Guilt,complicity
Gullet,oesophagus
Gum tree,eucalyptus
Gummed labels,bookplates
Gunman,gunslinger
Guts,intestines
Guttural consonant,pharyngeal
Gymnastic apparatus,trampoline
Gymnastic exercises,handstands
Gypsies,itinerants
Ha-ha,horselaugh
Habitual criminal,recidivist
Had sex,fornicated
Hailing,acclaiming
Half-yearly,semiannual
Halls,vestibules
Ham,prosciutto
Hamlet,crossroads
Hamming,overacting
Handicap,disability
Handicapped persons,paralytics
Hangdog,shamefaced
Hanging,suspending
Haphazardness,randomness
Happening again,recurrence
Happily,jubilantly
,mirthfully
Harbinger,forerunner
Hard candy,jawbreaker
Hard coal,anthracite
Hard put,distressed
Hardiness,robustness
Hare,jackrabbit
Harking,hearkening
Harmoniousness,consonance
Hastening,expediting
Hater,anglophobe
Haves sex,fornicates
Headland,promontory
Headquarters,guardhouse
Healers,therapists
Health professionals,caregivers
Heart disease,arrhythmia
Heartened,emboldened
Hearths,fireplaces
Heat-releasing,exothermic
Heaters,convectors
Heckling,barracking
Hectically,frenziedly
Hedgehogs,porcupines
Hedges,windbreaks
Heirs,inheritors
Heist,burglarise
,burglarize
Held back,restrained
Helicopter,whirlybird
Helicopters,eggbeaters
Helper,benefactor
Helpers,assistants
Helplessly,impotently
Herbicide,weedkiller
Heresy,heterodoxy
Heritage,background
Hermits,anchorites
Hesitation,reluctance
Hiding,concealing
High technology,automation
Higher-up,supervisor
Hijack,commandeer
Hijacker,highwayman
Hiker,backpacker
Hindered,interfered
Hinders,interferes
Hitch,enlistment
Hitting the books,memorising
,memorizing
Hockey player,goalkeeper
,goaltender
Hodgepodges,mishmashes
Holding dear,cherishing
Holidays,honeymoons
Hollered,bellyached
Hollers,bellyaches
Hollows,chuckholes
Holograph,palimpsest
Home,habitation
Honour,reputation
Hook,roundhouse
Hoops,basketball
Hormones,endocrines
Horned rattlesnake,sidewinder
Horologist,watchmaker
Horribly,dreadfully
Horror,repugnance
Horse parsley,alexanders
Horseman,equestrian
Hospital,sanatorium
,sanitarium
Hostess,stewardess
Householders,homeowners
Hovered,vacillated
Hovers,vacillates
Hue and cry,clamouring
Hugely,enormously
Human ecology,demography
Humbles,humiliates
Humidify,moisturise
,moisturize
Humoring,indulgence
Hunches,suspicions
Hunger,starvation
Hungrily,ravenously
Hussy,adulteress
Hybridise,crossbreed
,interbreed
Hydrometer,gravimeter
Hypnotics,soporifics
Hypnotised,fascinated
Hypnotises,mesmerises
Hypocrisy,sanctimony
Ideal,apotheosis
Ideals,nonesuches
,nonpareils
Idiot,changeling
Idle,groundless
Idling,stagnating
Idolatry,veneration
Ignorant,illiterate
,unlettered
Ignored,discounted
Ignores,disregards
Ill turn,disservice
Ill will,aggression
Ill-smelling,malodorous
Ill-used,victimised
,victimized
Image breaker,iconoclast
Imagining,envisaging
Immediate,contiguous
Immersion,submerging
Immobilizing,paralysing
,paralyzing
Immunised,vaccinated
Immutable,changeless
Impaired,deflowered
Impeded,obstructed
Impelling to action,motivating
Impermanence,transience
,transiency
Impertinent,irreverent
Impertinently,impudently
Imploring,beseeching
Importance,prominence
Important persons,socialites
Imposing,inflicting
Imposition,infliction
Impossible to sell,unsaleable
Impotently,helplessly
Impound,confiscate
Impregnable,inviolable
Impressively,imposingly
Improve,ameliorate
Impulsive,unprompted
Inability,illiteracy
Inadvertent,accidental
Inappropriately,unsuitably
Inaugural,initiatory
Inborn,congenital
Incapable of change,inflexible
Incapable of flying,flightless
Incarnation,embodiment
Incentive,inducement
Incentives,motivators
Incisiveness,trenchancy
Incited,instigated
Incites,instigates
Inconceivable,impossible
Incorporated,integrated
Incorporates,integrates
Incorporation,annexation
Increased fourfold,quadrupled
Increases fourfold,quadruples
Incredibly,improbably
Incriminated,inculpated
Incriminates,inculpates
Indecent,unbecoming
Indecipherable,unreadable
Indefatigably,tirelessly
Indexes,indicators
Indicating,bespeaking
Indictable,chargeable
Individually,separately
Induction,initiation
Inebriation,alcoholism
Inexperienced person,tenderfoot
Inexperienced sailor,landlubber
Inexpert,amateurish
Infamy,opprobrium
Infantry,paratroops
Infeasible,unworkable
Infectious disease,meningitis
Infer,generalise
,generalize
Inflated,hyperbolic
Infliction,imposition
Influence,enticement
,prepossess
Influencing,militating
Information measures,bandwidths
Informer,supergrass
Infused,inculcated
Infuses,inculcates
Ingenuity,cleverness
Ingraining,instilling
Inhalator,respirator
Inhibiting,conquering
Inhibitory,repressing
,repressive
Inhibits,suppresses
Inimical,unfriendly
Injecting,mainlining
Injury,concussion
,mutilation
Inkling,glimmering
Inmates,inpatients
Inns,hostelries
,roadhouses
Inquietude,uneasiness
Inquirer,questioner
Insight,brainstorm
Insights,brainwaves
Insistent,repetitive
Inspiration,brainchild
Inspiriting,heartening
Instigators,firebrands
Instilled,transfused
Instilling,ingraining
Instills,transfuses
Insubstantially,impalpably
Insulator,dielectric
Insult,revilement
Intensifying,escalating
,redoubling
Interbred,hybridised
,hybridized
Interbreeds,hybridises
,hybridizes
Interceded,arbitrated
Intercedes,arbitrates
Interchange,cloverleaf
Interloper,trespasser
Interpreter,translator
Interpreting,construing
Interrogator,inquisitor
Intimated,insinuated
Intimates,insinuates
Intolerable,unbearable
Intrepidly,fearlessly
Intrigues,fascinates
Introduce semen into,inseminate
Introduced,acquainted
,interposed
Introduces,interlards
,interposes
Introducing,innovating
Intruded,trespassed
Intruder,interloper
Intrudes,trespasses
Invalidating,nullifying
Invariably,constantly
Invention,innovation
Inventor,discoverer
Inventors,artificers
Invents,formulates
Investigator,researcher
Investing,leveraging
Investor,contrarian
Invincible,unbeatable
Iotas,scintillas
Irresistible impulse,compulsion
Irresolution,indecision
Irrespective,regardless
Irritably,petulantly
Irritation,impatience
Isolate,quarantine
Isolation,loneliness
Itchy feet,wanderlust
Item,disposable
Itemized,enumerated
Itemizes,enumerates
Jail cells,guardrooms
Jails,workhouses
Jazzes around,gallivants
Jellylike,gelatinous
Jewelry makers,goldsmiths
Jingoist,chauvinist
Joining,unionising
,unionizing
Jubilation,exultation
Judge,arbitrator
Judges,evaluators
Judging,estimating
Judicial decisions,dismissals
Judicial proceeding,litigation
Juiciness,succulence
,succulency
Jumbled,disorderly
Junk piles,scrapheaps
Juryman,foreperson
Justifies,vindicates
Justifying,explaining
,warranting
Keep in line,ingratiate
Keeping up,sustaining
Kept up,maintained
Keyboard instrument,clavichord
,pianoforte
Keys,backspaces
Kick off,inaugurate
Killjoy,spoilsport
Kindly,benevolent
Kinship,fatherhood
,motherhood
Kiss,osculation
Knowable,cognisable
,cognizable
Lace,intertwine
,shoestring
Lack,deficiency
Lack of generosity,stinginess
Lack of vitality,enervation
Lackadaisical,languorous
Lacking discretion,indiscreet
Lacking in substance,wraithlike
Lamentably,deplorably
Lampooning,satirising
,satirizing
Land,permafrost
,undershoot
Land rails,corncrakes
Landed estate,plantation
Landed estates,leaseholds
Landing,splashdown
Lapses,backslides
,reversions
Large and roomy,commodious
Large numbers,multitudes
Lascivious,libidinous
Later,afterwards
Latticed,interlaced
Laughable,ridiculous
Laughing,convulsing
,snickering
Laughing jackass,kookaburra
Laurel wreaths,medallions
Lavish,munificent
,unstinting
Law officer,lieutenant
Lawfulness,legitimacy
Layered structure,lamination
Leading,preeminent
Leading lights,luminaries
Learning,imprinting
Leave of absence,sabbatical
Leery,suspicious
Left-luggage offices,checkrooms
Legalise,legitimise
,legitimize
Legalizing,monetising
,monetizing
Legislature,parliament
Lend,contribute
Lender,pawnbroker
Lesion,ulceration
Lessened,diminished
Leukocyte,eosinophil
,neutrophil
Lexicon,vocabulary
Libelers,backbiters
Libellous,defamatory
Liberate,emancipate
Libidinous,lascivious
Librarian,cataloguer
Librarians,catalogers
Licensed,accredited
Life scientists,biologists
Life-giving,vitalizing
Light,illuminate
Light teasing,persiflage
Lighthearted,blithesome
Lighting,illumining
Lighting fixture,chandelier
Likeness,similitude
Liking,admiration
Lineages,ancestries
Lingerie,nightdress
Linked,associated
Linking verb,copulative
Links,associates
Lionises,celebrates
Liquid,tuberculin
Listens,eavesdrops
Litters,palanquins
Live-bearing,viviparous
Living,inhabiting
,populating
Living quarters,forecastle
Living substance,protoplasm
Living together,cohabiting
Loader,dockworker
Loaders,stevedores
Loaf,headcheese
Loathing,abhorrence
Lobster plant,poinsettia
Located,pinpointed
Logical,legitimate
Long past,immemorial
Long-distance runner,marathoner
Longing,discontent
Longingly,yearningly
Loosening,slackening
,unscrewing
Loosing,unleashing
Lose weight,slenderize
Lovebird,budgerigar
Low-cost,affordable
Lowbrow,philistine
Lower side,underbelly
Lunatic,moonstruck
Lushness,luxuriance
Luster,brilliancy
Luxurious,voluptuary
Lyceums,gymnasiums
Mad apples,aubergines
Madcaps,daredevils
Made infertile,sterilised
,sterilized
Made known,publicised
Magnetises,mesmerizes
Magnifier,microscope
Magnify,exaggerate
Magnifying,amplifying
Maidservants,housemaids
Make grow,discipline
Make intelligible,unscramble
Make poor,impoverish
Make susceptible,predispose
Make up,constitute
Makes stronger,reinforces
Makeshift,improvised
Makeups,blackfaces
Making,fashioning
Making fun,ridiculing
Making happy,wassailing
Making known,announcing
Making merry,roistering
Making noise,clattering
Malleability,plasticity
Mammals,placentals
Mandarin,clementine
Mandarins,tangerines
Mandatory,compulsory
Manner,gentleness
Manners,lifestyles
Manufactures,fabricates
Marginal,borderline
Margins,perimeters
Marimbas,xylophones
Marked,pronounced
Market economy,capitalism
Markets,monopolies
Marks,diacritics
,footprints
Marriage broker,matchmaker
Mass murders,bloodbaths
Massive,monolithic
Mastered,surmounted
Matchless,unrivalled
Mating,inbreeding
Mazes,labyrinths
Meaning,signifying
Mechanics,kinematics
,machinists
Mechanising,motorising
,motorizing
Meddlers,busybodies
Medical care,homeopathy
Meditating,reflecting
Meet,foregather
Meets,encounters
,forgathers
,intersects
Meets again,reconvenes
Melange,hodgepodge
Melodies,leitmotifs
,leitmotivs
Menages,households
Mental ability,prescience
Mentality,brainpower
Mercy killing,euthanasia
Merrymakers,roisterers
Meshes,interlocks
Mesmerised,magnetised
Mesmerises,magnetises
Mesmerizers,hypnotists
Met again,reconvened
Metalworker,blacksmith
Methods,techniques
Metric capacity unit,centiliter
,centilitre
Metric linear unit,centimeter
,hectometer
,micrometer
,millimeter
Middleman,wholesaler
Midriff,midsection
Midwifery,obstetrics
Mike,microphone
Militarists,warmongers
Military officer,commandant
Military officers,commanders
Military personnel,serviceman
Military service,coastguard
Miner,prospector
Mineral jelly,petrolatum
Mingling,concocting
Minimise,understate
Minimised,downplayed
Minstrel,troubadour
Misappropriating,embezzling
Mischief,shenanigan
Miscreants,reprobates
Misdeed,peccadillo
Misdirecting,corrupting
Misguiding,misleading
Misinterpretation,misreading
Misleading,misguiding
Misleads,misinforms
Misnaming,miscalling
Missile,projectile
Missing,neglecting
Misused,misapplied
Misuses,misapplies
Mitigated,extenuated
Mitigates,extenuates
Mitigation,palliation
Mixed,commingled
Mixes,commingles
Mixing,coalescing
,conflating
Mixture,concoction
Models,frameworks
,roughcasts
Modernized,overhauled
Moisturised,humidified
Moisturises,humidifies
Mollusks,gastropods
Monasteries,lamaseries
Monastic,cloistered
Mooches,scroungers
Moon daisy,marguerite
Moonshiner,bootlegger
Morgues,mortuaries
Mortal sin,overeating
Mortician,undertaker
Mortified,gangrenous
Motifs,obbligatos
Motion-picture fans,moviegoers
Motiveless,unprovoked
Motor vehicle,snowplough
Motto,shibboleth
Mound,embankment
Mountebanks,charlatans
Mounted,bestridden
Mounting,bestriding
Mourner,pallbearer
Mouth organs,harmonicas
Movement,intermezzo
Muckraker,mudslinger
Mudslingers,muckrakers
Multiple stars,trapeziums
Munificently,generously
Murderer,liquidator
Muscles,sphincters
Muskets,matchlocks
Muskmelon,cantaloupe
Muster out,demobilise
,demobilize
Mute,tongueless
Mutely,wordlessly
Mythical monster,cockatrice
Nannies,nursemaids
Napkins,serviettes
Narrative,tearjerker
Narrators,raconteurs
Nationalism,patriotism
Nationalistic,jingoistic
Native,aboriginal
Natives,aborigines
Natural virtue,temperance
Neared,approached
Nears,approaches
Necessarily,inevitably
Needlework,crocheting
,embroidery
Nefarious,villainous
Negate,contradict
Negotiation,bargaining
Nematodes,roundworms
Net,cyberspace
Networks,reticulums
Neutral,impersonal
Neutralised,liquidated
Neutralises,liquidates
Never-never land,dreamworld
New World oriole,meadowlark
News media,journalism
Newspaper columns,editorials
Nicknames,sobriquets
Ninny,nincompoop
Nonreligious person,blasphemer
,unbeliever
Not basic,incidental
Not beseeching,imperative
Not cosmopolitan,provincial
Not deliberate,unintended
Not diverging,convergent
Not domineering,submissive
Not exact,inaccurate
Not expanded,contracted
Not literal,figurative
Not natural,artificial
Not optional,obligatory
Not organic,functional
Not overhead,subsurface
Not publicized,suppressed
Not retarded,precocious
Not suppressed,publicized
Not vertical,horizontal
Not watched,unattended
Not whole,fractional
Not yet discovered,unexplored
Notable,noteworthy
Note,marginalia
Noticeable,detectable
Noticeably,observably
Notices,obituaries
Nourishing,alimentary
,nutritious
Nourishment,sustenance
Numbering,paginating
Numbly,insensibly
Nut trees,macadamias
,pistachios
Nuthatch,nutcracker
Nutrient,nourishing
Nutritionists,dietitians
Obsequiousness,sycophancy
Observance,stargazing
Observed,discovered
Observer,percipient
Obstinate and stupid,bullheaded
Obstinately,obdurately
,stubbornly
Obstructs,stonewalls
Obviated,eliminated
Obviates,eliminates
Obviously,manifestly
Occasion,ceremonial
Occasions,ceremonies
,sleepovers
Occupational group,profession
Odd-toed ungulate,rhinoceros
Odious,abominable
Off-color,indelicate
Offenders,wrongdoers
Officer,supercargo
Officers,privateers
Officiating,refereeing
Oftentimes,frequently
Oilman,wildcatter
Oily,oleaginous
Old person,curmudgeon
Omen,prognostic
Ominously prophetic,portentous
Omnipresent,ubiquitous
Onerous,burdensome
Opalescent,iridescent
Opening up,pioneering
Opine,animadvert
Opinion,persuasion
Opossums,phalangers
Opponent,antagonist
Opportunism,expedience
Opposing progress,regressive
Opposition,resistance
Optical density,absorbance
Optical device,viewfinder
Optical disks,videodiscs
Optics,holography
Opting,preferring
Ordering,ordination
Ordinance,regulation
Ordinariness,mediocrity
Organise,coordinate
Organize,mastermind
Origin,derivation
Originating,initiating
Ornament,decoration
Orthogonal,extraneous
Ossified,fossilised
,fossilized
Outbalanced,outweighed
Outburst,ebullition
Outcome,denouement
Outcomes,aftermaths
Outdo,outperform
Outdoor stages,bandstands
Outline,silhouette
Outlined,adumbrated
Outlines,adumbrates
Outliving,outlasting
Outpost,outstation
Output,throughput
Outsmarting,outwitting
Outstanding feature,excellency
Outweigh,outbalance
Outwitted,outsmarted
Oval,elliptical
Oven,rotisserie
Over-crowding,congestion
Overacted,overplayed
Overarm,overhanded
Overcomes,overpowers
,overwhelms
Overextend,overstrain
Overhauled,modernized
Overhauls,modernizes
Overlooking,commanding
Overpower,overmaster
Oversaw,supervised
Oversees,supervises
Overthrowing,subverting
Overworks,overdrives
Owner,proprietor
Owners,possessors
Ownership,possession
Oysters,bluepoints
Pacifier,peacemaker
Packed together,compressed
Packs together,compresses
Pad,aggrandise
,aggrandize
Padded,dramatized
Padding,cushioning
Pads,dramatizes
Paeans,panegyrics
Painkillers,analgesics
Palmed,manhandled
Palms,manhandles
Paneled,wainscoted
Panels,headboards
Parables,allegories
Parallelograms,rectangles
Paramount,overriding
Parceling,allocation
Parodies,burlesques
,travesties
Parrots,cockatiels
Parrying,deflecting
Participant,discussant
Participation,involution
Particularise,specialize
Particularly,especially
Parties,litigators
Parturition,childbirth
Pass judgment,disapprove
,reappraise
Passage,modulation
,recitative
,transition
Passed,legislated
Passenger,hitchhiker
Passes,legislates
Passing,overtaking
,transitory
Passing through,undergoing
Past,yesteryear
Past tenses,preterites
Pasta,cannelloni
Paths,crossovers
,crosswalks
Patriotism,chauvinism
Patron,frequenter
Patronised,frequented
Patronize,condescend
Patronizing,sponsoring
Pattern,convention
Paunchy,potbellied
Paved surface,tarmacadam
Paying off,amortising
,amortizing
Paying out,disbursing
Peculators,embezzlers
Peculiar,particular
Peculiarity,speciality
Pedant,scholastic
Pedestrian bridges,gangplanks
Penalty,punishment
Pendants,lavalieres
Pendulums,metronomes
Penetrates,perforates
Penitence,repentance
Pens,ballpoints
,sheepfolds
Perceptibly,noticeably
Perfection,refinement
Perfectly,absolutely
Perform  ritually,administer
Performing,playacting
Perilous,precarious
Periodontal disease,gingivitis
Permanence,durability
Permanent magnets,lodestones
Permuted,transposed
Permutes,transposes
Perpetrating,committing
Persecutors,tormentors
Person of color,amerindian
Personal pronouns,reflexives
Pervasive,permeating
Petioles,leafstalks
Petticoat,underskirt
Petting,canoodling
Phagocyte,macrophage
Phantom,apparition
Pharmacies,drugstores
Pharmacology,toxicology
Phenol,resorcinol
Phenomenon,levitation
Philandering,womanising
,womanizing
Philosophy,aesthetics
Phoneys,hypocrites
Phrase,articulate
,pronominal
Physics,cathartics
,purgatives
Picked,mushroomed
Picked apart,criticised
,criticized
Picks apart,criticises
,criticizes
Pictured,envisioned
,visualised
,visualized
Picturing,tomography
Pierced,perforated
Piercing,puncturing
Piffle,balderdash
Piggishness,greediness
Piles,hemorrhoid
Pillaging,plundering
Piloting,navigation
Pinched,cadaverous
Pined away,languished
Pines away,languishes
Pioneers,innovators
Pipelines,grapevines
Pirate,plagiarist
Pirates,buccaneers
Pistols,derringers
Pit viper,copperhead
Pitch contour,intonation
Pits,quicksands
Pivoting,swivelling
Placenta,afterbirth
Places,hatcheries
Plane figure,semicircle
Plane figures,ellipsoids
Plane tree,buttonwood
Planners,tacticians
Plant,distillery
Plant food,fertiliser
,fertilizer
Plants,refineries
Plastic arts,sculptures
Plastic wrap,cellophane
Plateaus,tablelands
Play,razzmatazz
,roughhouse
Played false,bamboozled
Plays false,bamboozles
Plays up,highlights
Playwrights,dramatists
Plums,greengages
Plunger,speculator
Pneumatic caissons,cofferdams
Poignantly,touchingly
Poisonously,venomously
Pokeys,jailhouses
Polite,cultivated
Political system,plutocracy
Politically neutral,apolitical
Pompous,pontifical
Pondering,bethinking
Poplar tree,cottonwood
Popular music,rockabilly
Pork sausages,bratwursts
Porter,doorkeeper
,gatekeeper
Position,standpoint
Possession,belongings
Possibility,hypothesis
Posters,flashcards
Postponement,moratorium
Postulating,contending
Potholed,pockmarked
Pouched mammals,marsupials
Powdered,pulverised
,pulverized
Power shovels,excavators
Practice session,recitation
Practiced,proficient
Practising,rehearsing
Practitioners,clinicians
,homeopaths
Praise,hallelujah
Prams,pushchairs
Prancing,swaggering
Prayer books,breviaries
Preach,evangelise
,evangelize
Preaching,evangelism
Preceding,antedating
Predicted,outguessed
,prophesied
Prediction,projection
Predictor,astrologer
,forecaster
,soothsayer
Predicts,outguesses
,prophesies
Predominant,prevailing
Prejudice,homophobia
Premarital,prenuptial
Premise,assumption
Premonition,foreboding
Premonitory,precursory
Prenuptial,premarital
Preordain,predestine
Preparation,deployment
Prepared,winterised
,winterized
Prepares,cultivates
,winterises
,winterizes
Presentation,production
Presenting,commending
Preservers,renovators
Presiding officer,chairwoman
Pressure gauges,manometers
Presumptuous,assumptive
Presumptuousness,effrontery
Pretended,dissembled
Pretends,dissembles
Prevailing,dominating
Prevaricate,equivocate
Prevented,foreclosed
Preventing,precluding
Prevents,forecloses
,forestalls
Priceless,invaluable
Prime minister,chancellor
Primitively,originally
Print,silkscreen
Printed,italicised
,italicized
Printing,publishing
Prints,italicises
,italicizes
Priority,precedence
Private property,personalty
Private schools,seminaries
Privilege,perquisite
Probability,likelihood
Processions,cavalcades
,motorcades
Proclaim,promulgate
Procrastinate,dillydally
Procreated,reproduced
Procreates,reproduces
Procurable,obtainable
Prodigally,wastefully
Produce,effectuate
Producers,filmmakers
Profession,literature
Professionals,librarians
Profit oriented,mercantile
Profitably,fruitfully
Profiting,pyramiding
Profusion,cornucopia
Programming,scheduling
Progress,procession
Pronounced,enunciated
Pronounces,enunciates
Proof,monstrance
Propeller planes,turboprops
Property owner,freeholder
,landholder
Proportion,percentage
Proposers,nominators
,suggesters
Proposing,nominating
Proposition,suggestion
Proprietor,bookseller
Prose,nonfiction
Prosody,inflection
Prototypical,archetypal
Protozoan,flagellate
Protracting,prolonging
Providing,furnishing
Proxy,procurator
Prurient,lubricious
Psychotic persons,paranoiacs
Public eyes,spotlights
Public servant,caseworker
Publication,compendium
,periodical
Publicised,advertised
Publicises,advertises
Publicizing,headlining
Pudding,nesselrode
Pugnacity,truculence
Pull strings,manipulate
Pulling out,extracting
Pullover,sweatshirt
Pulses,heartbeats
Pulverises,demolishes
Punctilious,meticulous
Punctuality,promptness
Punctuation mark,apostrophe
Punctuation marks,ampersands
,semicolons
Puncturing,scarifying
Punishes,victimizes
Punishing,penalising
,penalizing
Puppet,marionette
Pure mathematics,arithmetic
Purifying,distilling
Purportedly,supposedly
Pushed around,browbeaten
Putting  into focus,sharpening
Puzzled,nonplussed
Puzzles,crosswords
Quaked,palpitated
Quakes,palpitates
Quality of agreeing,congruence
Quarter day,michaelmas
Quartet,quadruplet
Quartz,chalcedony
Quashed,subjugated
Quashes,subjugates
Quelling,squelching
Quenching,extinction
Queues,breadlines
Quicken,accelerate
Quilts,comforters
Quoits,horseshoes
Quotient,proportion
Rabbit fever,tularaemia
Race horse,pacesetter
Race horses,pacemakers
Racetracks,velodromes
Racing,hotfooting
Radiance,effulgence
,refulgence
Radioactivity unit,rutherford
Radios,wirelesses
Raider,freebooter
Raiders,despoilers
,plunderers
Railing,inveighing
Rallying,mobilising
,mobilizing
Rambling,straggling
Rampart,battlement
Ramparts,earthworks
Rancor,bitterness
Ransacking,despoiling
Rated lower,downgraded
Rates lower,downgrades
Rating,evaluation
Rationale,dialectics
Rationalist,positivist
Rationalized,apologised
Rationalizes,apologises
Razes,dismantles
Reacting,responding
Realism,pragmatism
Realize,understand
Realizes,recognizes
Reapportion,reallocate
Rear lamps,taillights
Rearing,upbringing
Rearrangement,reordering
Reassess,reevaluate
Rebellion,insurgence
,insurgency
Rebels,insurgents
Rebukes formally,reprimands
Recalled,remembered
Recalls,recollects
Recasting,rephrasing
Receivers,recipients
Recital,recounting
Reciting,declaiming
Recluse,troglodyte
Recognized as being,identified
Recognizes as being,identifies
Recommending,advocating
Reconstructing,rebuilding
Record books,scorecards
Record player,gramophone
,phonograph
Record-keeper,rapporteur
Recover,convalesce
,recuperate
Recoveries,retrievals
Recovering,retrieving
Recreated,reanimated
,revivified
Recreates,reanimates
,revivifies
Rectories,parsonages
Red wine,beaujolais
Redevelopment,renovation
Redoes,refashions
Reduced to beggary,pauperised
,pauperized
Reduces to beggary,pauperises
,pauperizes
Reed organs,harmoniums
Reevaluated,reassessed
Reevaluates,reassesses
Referable,ascribable
Reference,cyclopedia
,denotation
Referring,concerning
,mentioning
,submitting
Refine,complicate
Refining,civilising
,civilizing
Reflect,introspect
Reflecting,meditating
,ruminating
Reflection,expression
,rumination
Reformulates,redevelops
Refraining,forbearing
Refurbished,gentrified
Refurbishes,gentrifies
Refusing,disobeying
Refusing to sponsor,boycotting
Regaining,recovering
Registration,enrollment
Regroup,reorganize
Regularity,uniformity
Regulator,thermostat
Rehearsing,practising
Reissue,reprinting
Reject,disbelieve
Rejection,banishment
Relapse,recidivism
Relax,decompress
Release,liberation
Releasing,unclasping
Relentless,persistent
Reliable,dependable
Reliably,dependably
,faithfully
Relieved,alleviated
Relieves,alleviates
Religious leaders,ayatollahs
Religious order,sisterhood
Relish,piccalilli
Reloading,recharging
Remission,subsidence
Remission of sin,absolution
Remorsefully,contritely
Removing surgically,amputating
Remunerate,recompense
Renew,regenerate
Renounced,disclaimed
Renouncing,abdicating
Renovators,preservers
Reorganising,regrouping
Repeal,abrogation
Repealing,rescinding
Repeated,duplicated
,reiterated
,replicated
Repeating,repetition
Repeats,duplicates
,reiterates
,replicates
Repentantly,penitently
Replace,substitute
Replaced,superseded
,supplanted
Replaces,supersedes
Replacing,converting
Report,debriefing
Repose,relaxation
Repossessing,reclaiming
Represented,delineated
,dramatised
,symbolised
,symbolized
Represents,dramatises
,symbolises
,symbolizes
Repressing,inhibitory
Reprobates,miscreants
Reproof,chastening
Repudiating,renouncing
Request,invitation
Requester,petitioner
Rescue,lifesaving
Research,microscopy
Resolved,factorised
,factorized
Resolves,factorises
,factorizes
Resonant,resounding
Resonator,soundboard
Resort area,playground
Resounding,resonating
Respectably,creditably
Respiratory disease,bronchitis
Resplendently,gorgeously
Responsiveness,reactivity
Restated,translated
Restates,translates
Restaurant attendant,headwaiter
Restore,rejuvenate
Restore strength,revitalize
Restored,reinstated
Restores,reinstates
Restricting,curtailing
,tightening
Restriction,limitation
Rests,remainders
Resuming,restarting
Retiring,unassuming
Retraction,abjuration
Returning,redounding
Returns,boomerangs
Reusable,recyclable
Revealing,disclosing
,uncovering
,unwrapping
Revelation,disclosure
Reveler,merrymaker
Revengeful,vindictive
Reverential,venerating
Reversed,overridden
,overturned
Reversing,overruling
Reverting,regressing
Reviewed,reexamined
Reviewing,critiquing
Reviews,reexamines
Revile,vituperate
Revival,resurgence
Revivalist,evangelist
Reviving,recreating
Revoking formally,abrogating
Revolutionist,subversive
Reword,paraphrase
Rich persons,plutocrats
Rickshaw,jinrikisha
Ricocheting,rebounding
Riddles,conundrums
Ridicule,blackguard
Riding,equitation
Riotous,disruptive
Ripening,maturation
Rippling,undulating
Ritual killing,immolation
Rival,competitor
Roasting,barbecuing
Robins,redbreasts
Rock crystal,rhinestone
Rollicking,frolicsome
Romance language,portuguese
Roods,crucifixes
Rosewood trees,jacarandas
Rotting,mouldering
Round shot,cannonball
Roundabout,circuitous
Rounders,debauchees
,libertines
Rousing,bestirring
Royalist,monarchist
Rubbernecks,sightseers
Rude,unmannerly
Rudely,impolitely
Rudeness,incivility
Ruining,destroying
Rules,algorithms
,heuristics
,prescripts
Ruminants,pronghorns
Rumpled,disheveled
Runs,skedaddles
Rupture,herniation
Sacred,sanctified
Sacrifice,forfeiture
Sacrificing,immolating
Saddle horses,appaloosas
Sadness,melancholy
Safeguard,precaution
Sailboats,catamarans
Sailing masters,navigators
Sailing ship,windjammer
Sailing vessel,brigantine
Sailor,bluejacket
Sales booths,newsstands
Salvation,redemption
Sanction,imprimatur
Sandal,espadrille
Sash,cummerbund
Sashes,waistbands
Satirising,lampooning
Satisfying,gratifying
Sausage,knockwurst
,liverwurst
Sausages,chipolatas
,pepperonis
Savage,headhunter
Savages,barbarians
Saying mean things,backbiting
Scampering,skittering
Scared,frightened
Scattering,dispersing
,sprinkling
Scatters,dissipates
Scavenger cells,phagocytes
Schedules,timetables
Schemes,strategies
School principal,headmaster
Schoolmates,classmates
Score,percentile
Scrambling,clambering
Screen,altarpiece
,windshield
Script,devanagari
,screenplay
Scrooges,skinflints
Scruples,conscience
Scurrying,scampering
Sea turtle,loggerhead
Seamstress,dressmaker
Search,ransacking
Season,springtime
,summertime
,wintertime
Seasoning,flavouring
Secret writing,cryptogram
Securities firms,brokerages
Security review,censorship
Sedative,depressant
Seditious,incendiary
Seductively,temptingly
Seed plant,gymnosperm
Seeking,attempting
Seemingly,apparently
Segment,subsection
Self-centered,egoistical
Self-doubt,diffidence
Self-employed person,freelancer
Self-indulgence,profligacy
Self-willed,headstrong
Selfish person,monopolist
,narcissist
Selfless,altruistic
Sellers,fruiterers
Semiconductor device,thermistor
,transistor
Sending,airmailing
Sends off,dispatches
Sensible,reasonable
Sent,redirected
Sent off,dispatched
Separating,disuniting
Separating out,filtrating
Separator,centrifuge
Separators,extractors
Serial,sequential
,successive
Serial publication,semiweekly
Serious-minded,thoughtful
Sermonising,moralising
,moralizing
Serous membrane,peritoneum
Servitude,villeinage
Set free,decolonise
,decolonize
Setter,compositor
Settled,reconciled
Settles,homesteads
,reconciles
Several time,repeatedly
Sextants,astrolabes
Sexual activity,conception
Sexual desire,sensuality
Shades,sunglasses
Shading,crosshatch
Shaking,concussing
Shameful,inglorious
Shameless,unblushing
Shark,hammerhead
Sharpener,grindstone
Sheds,boathouses
Shells,whizzbangs
Shelters,birdhouses
Shelving,postponing
Shepherd dog,rottweiler
Shiny,glistening
Shirker,malingerer
Shivering,shuddering
Shop assistant,salesclerk
Shore birds,sandpipers
Shorten,abbreviate
Shortening,truncating
Showing approval,favourably
Showing care,protective
Showy,flamboyant
Shrews,termagants
Shriek,screeching
Shrieks,caterwauls
Shrink,depopulate
Shrunken,shrivelled
Sick person,monomaniac
Sickening,nauseating
Sightseer,rubberneck
Silencing,quietening
Silly,cockamamie
Simultaneous,coincident
,coinciding
,concurrent
Sinful,iniquitous
Singing,vocalizing
Single-channel,monophonic
Single-handed,unassisted
Singlet,undershirt
Singular,remarkable
Singularity,uniqueness
Sinking,foundering
,submersing
,submersion
Sinks,washbasins
Sissified,effeminate
Sissy,pantywaist
Sixteenth note,semiquaver
Size up,scrutinize
Skeletal structure,metacarpus
,metatarsus
Skin color,complexion
Skin diving,snorkeling
Skirt,circumvent
Skirting,encircling
Skunk bears,wolverines
Slaughtering,butchering
,massacring
Slavering,drivelling
,slobbering
Sleds,bobsleighs
Sleepiness,drowsiness
Sleeping,slumbering
Sleeps,hibernates
Slept,hibernated
Slicking up,titivating
Slides,avalanches
Slightness,triviality
Slipping,slithering
Sloop,knockabout
Slope,escarpment
Slovenly persons,litterbugs
Slow,decelerate
Slowed down,fishtailed
Sluice valves,floodgates
Slung,catapulted
Smocks,gaberdines
Smuggled,contraband
Smugglers,gunrunners
Smuggling,gunrunning
Snack foods,sandwiches
Snaky,serpentine
Snidely,sneeringly
Snuff out,extinguish
Soaking up,absorption
Social control,domination
,management
Social organization,matriarchy
,patriarchy
Social scientist,penologist
Social scientists,economists
Sociology,psephology
Sod,greensward
Software engineer,programmer
Solicitor,fundraiser
Solicitors,canvassers
Solid,polyhedron
Solid solution,martensite
Sonatas,symphonies
Sorcerers,enchanters
Sorcery,necromancy
,witchcraft
Sorrow,contrition
Sorry,deplorable
,lamentable
Sorted out,classified
Sorts out,classifies
Soul,individual
Souls,somebodies
Sound property,dissonance
Source,wellspring
Souring,acidifying
Sovereign,autonomous
Spadefuls,shovelfuls
Sparkled,coruscated
Sparkles,coruscates
Spasmodic,convulsive
Spatial properties,symmetries
Speaking,whispering
Speaking out against,denouncing
Speaks,verbalises
,verbalizes
Specified,stipulated
Specifies,stipulates
Spectacles,bullfights
,eyeglasses
Spectacularly,stunningly
Speculation,conjecture
Speech sounds,consonants
,semivowels
Speedboats,hydrofoils
Spend,overwinter
Spinning tops,whirligigs
Spirits,zeitgeists
Spits,brochettes
Splashing,spattering
Splatter,sputtering
Spoil,adulterate
Spoils,mishandles
Spoilt,mishandled
Sponge cakes,jellyrolls
Sponsored,patronized
Sponsors,godparents
,patronizes
Spontaneous abortion,stillbirth
Sporting dogs,retrievers
Sports fan,aficionado
Spotless,immaculate
Spotting,tarnishing
Spouse,monogamist
Spreading,dispersion
,slathering
Sprouted,germinated
Sprouts,germinates
Spun sugar,candyfloss
Squeeze boxes,accordions
Stabilisers,outriggers
Stable gear,martingale
Stable gears,saddleries
Stadium,hippodrome
Stage,proscenium
Staggered,floundered
Staggering,stupefying
Stalemated,deadlocked
Stamp,pigeonhole
Standard,touchstone
Standards,benchmarks
,yardsticks
Standing still,stationary
Starred,asterisked
Stars,pentagrams
Start,recommence
State categorically,asseverate
Static,motionless
Station,powerhouse
Stationery,letterhead
Staunch,unswerving
Steamroller,juggernaut
Stenographer,amanuensis
Stepping down,abdication
Sterilisers,autoclaves
Sterility,antisepsis
Sternness,inclemency
Sternum,breastbone
Steroid hormones,progestins
Sticking,depositing
,projecting
,protruding
Stimulating,energising
Stimulation,activation
Stingy,ungenerous
Stipulating,specifying
Stone fruit,elderberry
Stop,checkpoint
Stories,narratives
Stoves,potbellies
Straggles,sidetracks
Strain,overextend
Strait in Turkey,hellespont
Strangling,throttling
Strengthened,reinforced
Strengthening,fortifying
Stressed,emphasised
,emphasized
Stresses,emphasises
,emphasizes
Strewing,scattering
Strictly controlled,regimented
Striking,impressing
Stripping,unclothing
,undressing
Strips,jackstraws
,toothpicks
Strokes,apoplexies
Strolls,promenades
Strong belief,conviction
Stronghold,blockhouse
Stunting,aerobatics
Stupefied,dumbstruck
Stupefying,staggering
Subjugation,repression
,subjection
Submerged,underwater
Subordinate,subsidiary
Subprogram,subroutine
Subroutine,subprogram
Subverts,overthrows
Suffocating,smothering
Suffusion,permeation
Suggestion,intimation
Suing,litigating
Suites,entourages
Suits,pinstripes
Summary,conspectus
Sunblocks,sunscreens
Superbly,wondrously
Superfluity,redundancy
Supervising,overseeing
Supplication,invocation
Suppliers,recruiters
Supplying,irrigation
,purveyance
Support,foundation
Supported,subsidised
,subsidized
Supports,buttresses
,subsidises
,subsidizes
Supposed,speculated
Supposes,speculates
Supposing,theorising
,theorizing
Suppressing,inhibiting
Surface,substratum
Surface assimilation,adsorption
Surfboarded,windsurfed
Surgical incision,laparotomy
Surmising,suspecting
Surpassing,outranking
Surrender,capitulate
Survives,freewheels
Surviving,subsisting
Suspected,distrusted
,mistrusted
Swaying,persuading
Sweater,turtleneck
Sweating,perspiring
Sweeping up,embroiling
Sweetens,sugarcoats
Sweethearts,valentines
Swindlers,chisellers
Switch,commutator
Syllabus,curriculum
Symbolic,emblematic
Symbolizes,represents
Symmetrical,harmonious
Sympathized,empathised
Sympathizes,empathises
Sympathy,compassion
Syndicalists,anarchists
Syndicate,consortium
Synthetic substance,plasticine
Syringe,hypodermic
Tacit,understood
Tactical maneuvers,stratagems
Take account,appreciate
Take advantage,capitalize
Take away,obliterate
Taken place,supervened
Takes place,supervenes
Taking the stand,testifying
Talked terms,negotiated
Talking about,discussing
Talking over,conferring
Talks terms,negotiates
Tangled,convoluted
Tantalizingly,invitingly
Tantrum,conniption
Tape recorder,dictaphone
Tapping,exploiting
Taught,instructed
Taxonomic categories,subclasses
Teacher,instructor
Teaching new skills,retraining
Tearing,lacerating
Teased,titillated
Technicians,webmasters
Teenager,adolescent
Television cameras,camcorders
Tell,rhapsodise
,rhapsodize
Telling,digressing
Temblor,earthquake
Temperature change,convection
Tempo,allegretto
Temporal arrangement,succession
Tending to betray,perfidious
Tenure,incumbency
,presidency
Tercentenaries,triennials
Termination,expiration
Terminator,eradicator
Text edition,schoolbook
Texture,smoothness
Thankless,ungrateful
Thenceforth,thereafter
Theories,patchworks
Thinks about,entertains
Thinks back,reminisces
Third cranial nerve,oculomotor
Thorough,exhaustive
Thoroughbred horses,bloodstock
Thought,mainstream
Thought back,reminisced
Threaten,jeopardise
,jeopardize
Threatened,endangered
Threatening,imperiling
Threateningly,menacingly
Three-party,tripartite
Throngs,concourses
Throttling,strangling
Thumbed,hitchhiked
Thumbs,hitchhikes
Thunder lizard,brontosaur
Thwarts,frustrates
Tidy up,houseclean
Tie,drawstring
Tightwad,cheapskate
Tile,tessellate
Tillable,cultivable
Time of life,pubescence
,schooldays
Timely,seasonable
Timpani,kettledrum
Tiny,diminutive
Tirades,philippics
Tireless,unflagging
Toadies,sycophants
Toilets,lavatories
Tolerably,acceptably
Toleration,sufferance
Tomography,ultrasound
Tool,instrument
Tormentor,persecutor
Tossed away,jettisoned
Totals,outnumbers
Touchingly,poignantly
Tours,walkabouts
Tracked vehicle,snowmobile
Tractors,bulldozers
Trade book,bestseller
Tradesman,shopkeeper
Traduced,badmouthed
Traffic signals,stoplights
Train,housebreak
Train dispatcher,yardmaster
Trajectory,ballistics
Transaction,operations
Transcendent,surpassing
Transit,theodolite
Transmission,multimedia
Transmits,broadcasts
Transmitted,channelled
Transparent,diaphanous
Transportation,conveyance
Transports,enraptures
Traps,ambuscades
Travelling,navigating
Treasuries,exchequers
Treatises,monographs
Tremor,aftershock
Triangle,trilateral
Tribulation,visitation
Tricycle,velocipede
Tripping,travelling
Triumphant,victorious
Trolleys,streetcars
Trooper,cavalryman
Trouble,difficulty
Troupe,minstrelsy
True bacteria,spirochete
Trumpery,codswallop
Trunk,footlocker
Tuba,sousaphone
Tumbling,acrobatics
Tumidity,tumescence
Turned out,eventuated
Turns out,eventuates
Twelfth part,duodecimal
Twice a year,biannually
Twines,interlaces
Twisting,entangling
Twitch,fibrillate
Two-party,bipartisan
Typified,epitomised
,epitomized
Typifies,epitomises
,epitomizes
Tyrannical,oppressive
Tyrant bird,flycatcher
US composer,schoenberg
US general,eisenhower
US poet,longfellow
Unaccredited,unlicensed
Unannounced,unheralded
Unanswered,unrequited
Unanticipated,unforeseen
Unavoidable event,inevitable
Unbecoming,indecorous
Unbelief,scepticism
Unbelievable,incredible
Unbelievably,incredibly
Unbend,straighten
Unbridled,ungoverned
Uncertainly,unsteadily
Unchained,unfettered
Unchallenged,undisputed
Undaunted,undismayed
Undefended,assailable
Underskirts,petticoats
Understanding,smattering
Understating,minimising
,minimizing
Undertakers,morticians
Underwrite,subvention
Undid,destructed
Undiminished,unrelieved
Undisclosed,unrevealed
Uneasiness,inquietude
Uneven,mismatched
Unfaithfully,unreliably
Unfaithfulness,infidelity
Unfettered,unshackled
Unfulfilled,unrealised
,unrealized
Unhampered,unhindered
Unhealthful,insanitary
,unsanitary
Unhindered,unhampered
Unholy,unhallowed
Unhorsed,dismounted
Unify,amalgamate
Unilateral paralysis,hemiplegia
Union,federation
Unique,unequalled
Unite,federalize
Uniting,reunifying
Unlikely,improbable
Unmercifully,pitilessly
Unnerving,formidable
Unperceived,unremarked
Unpicked,unravelled
Unplug,disconnect
Unproblematic,elementary
Unprovoked,motiveless
Unrepentant,impenitent
Unrequited,unanswered
Unruly,boisterous
Unsecured bonds,debentures
Unseen,unobserved
Unskilled persons,bootblacks
Unsparingly,scathingly
Unsuccessful person,nonstarter
Untangling,unsnarling
Untaught,unschooled
Unusual persons,automatons
Unusually,remarkably
Unutterable,unnameable
Unwelcome persons,sourpusses
Unworkable,infeasible
,unfeasible
Upbraided,reproached
Upbraids,reproaches
Uphold,perpetuate
Upholder,maintainer
Upholding,preserving
Upraises,resurrects
Urchin,ragamuffin
Users,exploiters
Using vehicles,mechanised
Utility,waterworks
Utterly astounded,gobsmacked
Vaccinated,inoculated
Vaccinates,inoculates
Vaccinating,immunising
,immunizing
Validated,formalised
,formalized
Validates,formalises
,formalizes
Van,bookmobile
Vanishes,disappears
Varieties,potpourris
Variety,assortment
,miscellany
Variety meat,sweetbread
Variety show,vaudeville
Various,respective
Vascular plants,evergreens
,succulents
Vegetable soup,minestrone
Veggies,vegetables
Vendor,trafficker
Venerated,reverenced
Venerates,reverences
Venereal disease,gonorrhoea
Verb,infinitive
,participle
,transitive
Verifying,collateral
,confirming
,validating
Verse,pentameter
,tetrameter
Verses,hexameters
Vertebrates,amphibians
,reptilians
Vessel,watercraft
Vesting,enthroning
Vests,waistcoats
Via media,compromise
Vibes,vibraphone
Vibrated,oscillated
Vibrates,oscillates
Victories,landslides
Victorious,undefeated
Victors,conquerors
Victual,comestible
View,foreground
Viewers,spectators
Vigilantly,watchfully
Vile,despicable
Villains,scoundrels
Vindicators,apologists
Vindictive,revengeful
Vindictively,vengefully
Violation,infraction
,usurpation
Violator,lawbreaker
Virginal membrane,maidenhead
Visceral,splanchnic
Visual aspect,appearance
Vitamin E,tocopherol
Vitamin G,riboflavin
Vogues,bandwagons
Volleys,fusillades
Volume,sketchbook
Volumes,hardcovers
Vomiting,disgorging
,upchucking
Vote,plebiscite
,referendum
Vowels,diphthongs
Vulgarise,popularise
,popularize
Vulgarity,coarseness
Wading birds,spoonbills
Wager,parimutuel
Wagon maker,wainwright
Wailing,whimpering
Walk,ambulation
Walkways,boardwalks
War cries,watchwords
Warehousing,reposition
Warmonger,militarist
Warmth,tenderness
Warning,admonition
Warranting,justifying
Washer,laundryman
Washes,calcimines
Washing,laundering
Wasted,squandered
Watch,invigilate
Watchfully,vigilantly
Watching,observance
Watchmaker,horologist
Wavered,fluctuated
Wavering,hesitating
,hesitation
Wavers,fluctuates
Ways,staircases
Weather,conditions
Wedges,moldboards
,plowshares
Weed killers,herbicides
Weeping,lachrymose
Well-fixed,prosperous
Wetter,surfactant
Wheeled vehicle,boneshaker
,skateboard
Whimsical,capricious
Whimsically,fancifully
Whipping boys,scapegoats
Whirlpools,maelstroms
White cells,leukocytes
White goods,dishwasher
White wine,montrachet
Whole notes,semibreves
Whole number,population
Width,narrowness
Wild beans,groundnuts
Will to succeed,aspiration
Winches,windlasses
Wind gauge,anemometer
Winding,meandering
Windup,completion
Winning over,convincing
Winsomely,engagingly
Wisdom,profundity
,statecraft
With few mistakes,accurately
With firmness,decisively
Withdrawals,breakaways
Withdrawing,retreating
Withdrawn,disengaged
Withdraws,disengages
Without cause,gratuitous
Without partiality,evenhanded
Wolf spiders,tarantulas
Woman hater,misogynist
Wonderful,marvellous
Wood rabbit,cottontail
Woodchucks,groundhogs
Woodworkers,carpenters
Woody plant,nightshade
Word form,descriptor
Word pictures,portrayals
Work,employment
Work force,complement
Workout,exercising
Worlds,macrocosms
Worsen,retrograde
,retrogress
Worthlessness,ineptitude
Wrappers,housecoats
Wringing,contorting
Write down,transcribe
Writing,scribbling
Writing paper,stationery
Writing system,hieroglyph
Writing table,escritoire
Written record,chronology
Written records,registries
Wrongful conducts,injustices
X rays,mammograms
Yellow squashes,crooknecks
Yet,heretofore
Young girl,bobbysoxer
Yummy,delectable
Zoological science,entomology
Zucchinis,courgettes
Abashes,embarrasses
Abbreviate,foreshorten
Abhorrence,abomination
,detestation
Abhorring,abominating
Ably,competently
Abrasion,excoriation
Abrasive,carborundum
Absorbing,fascinating
Abstinent,teetotaller
Abusing,maltreating
,mistreating
Abysmally,atrociously
Accenting,emphasizing
Access,entranceway
Accompanying,concomitant
Accomplishment,achievement
According,harmonising
,harmonizing
Account,explanation
Accountant,comptroller
Accountants,controllers
Accrued,accumulated
Acculturation,cultivation
Accumulation,aggregation
Accuse,incriminate
,recriminate
Acknowledgement,recognition
Acquaint,familiarise
,familiarize
Acquaintance,familiarity
Acquainting,introducing
Acquitting,exculpating
,exonerating
Acting upon,influencing
Actualisation,realization
Actualization,realisation
Adaption,acclimation
Adequacy,sufficiency
Adhesive bandage,elastoplast
Adjacent,neighboring
Admiration,anglophilia
Admit,acknowledge
Admittedly,confessedly
Admonishing,reproachful
Adorably,endearingly
Adrenaline,epinephrine
Adulterers,fornicators
Advance,improvement
Advancement,furtherance
Advancing,encouraging
Advertising,publicizing
Advisers,consultants
Advocated,recommended
Affectedly genteel,highfalutin
Affirmation,reassertion
Aggravated,exacerbated
Aggravates,exacerbates
,exasperates
Agreement,concurrence
,concurrency
Aides,auxiliaries
Alcoholic,dipsomaniac
Alcohols,intoxicants
Alienated,disoriented
Alimentary paste,tagliatelle
Allocation,assignation
Allots,distributes
Allotted,distributed
Allowably,permissibly
Almost,practically
Alone,exclusively
Amazing,astonishing
,bewildering
,nonplussing
Ambiguity,amphibology
Ambiguously,equivocally
Ambitious,challenging
Ambushed,bushwhacked
Ameliorating,meliorative
Amendable,correctable
Amphibians,salamanders
Amplification,elaboration
Amused,entertained
Analgesics,painkillers
Anarchist,syndicalist
Anatomist,histologist
Ancestors,antecedents
,progenitors
Ancestral,patrimonial
Ancillary,appurtenant
Anemones,windflowers
Annihilating,devastating
,eradicating
Anniversaries,centennials
Anniversary,bicentenary
Annuls,invalidates
Anorak,windbreaker
,windcheater
Antagonises,counteracts
Anthropology,archaeology
,ethnography
Apogee,culmination
Apologise,rationalise
,rationalize
Apologists,vindicators
Appalled,scandalised
,scandalized
Appals,scandalises
,scandalizes
Appeal,demagoguery
Appeased,conciliated
,propitiated
Appeases,conciliates
,propitiates
Appellation,designation
Appliance,contraption
,contrivance
Applying pressure,compressing
,compression
Approvals,permissions
Approving,sanctioning
Arbitrating,interceding
Ardent,impassioned
Argue,expostulate
Arguing,controversy
,disputation
Arising,originating
Armored dinosaur,stegosaurus
Arousal,innervation
Arresting,sensational
Arrogance,haughtiness
Articles,knickknacks
Articulating,pronouncing
Articulation,enunciation
Asked humbly,supplicated
Asks humbly,supplicates
Assenting,acquiescing
Asserting,declarative
,declaratory
Assigning,attributing
Assimilate,acculturate
Assorting,affiliating
Assumption,stipulation
Asylums,sanctuaries
At night,nocturnally
At odds,conflicting
At once,straightway
Athletic contests,pentathlons
Attack,bombardment
,countermove
,denigration
Attractively,beautifully
Audited,scrutinised
Audits,scrutinises
Authenticity,genuineness
Authoritarian,dictatorial
Autoclaves,sterilisers
,sterilizers
Autonomous,independent
Avenging,retaliating
Avowal,affirmation
Awaited,anticipated
Awful,frightening
,frightfully
Back-to-back,consecutive
Badminton equipment,shuttlecock
Baffling,problematic
Bags,pocketbooks
Baiting,tantalising
,tantalizing
Ballad makers,songwriters
Ballistic capsules,spacecrafts
Ban,prohibition
Banished,blackballed
Banishing,ostracising
,ostracizing
Banisters,balustrades
Baptism,christening
Bar-room plants,aspidistras
Barbaric,uncivilised
,uncivilized
Barbed wires,concertinas
Barefacedly,shamelessly
,unashamedly
Barrooms,speakeasies
Basically,essentially
Basis,cornerstone
Battlement,crenelation
Battleship,dreadnought
Beam,irradiation
Bearable,supportable
Bearded,bewhiskered
Bearing,comportment
Beating,vanquishing
Beauticians,manicurists
Beauty,pulchritude
Becoming infected,contracting
Bed linens,pillowcases
Bedrooms,bedchambers
Bedspread,counterpane
Befuddling,confounding
Beggars,panhandlers
Begging,importuning
,panhandling
Beguiling,hoodwinking
Behaviorism,reflexology
Behaviors,proprieties
Beheaded,decapitated
Beheads,decapitates
Believer,colonialist
,theosophist
Believers,monotheists
,worshippers
Bellying,protuberant
Bemused,preoccupied
Between races,interracial
Bewilderingly,confusingly
Bewilderment,obfuscation
Bewitching,captivating
,enthralling
Beyond a doubt,indubitably
Beyond doubt,indubitable
Bickered,pettifogged
Bicycled,backpedaled
Biddable,acquiescent
Bidding,subscribing
Biers,catafalques
Bikes,motorcycles
Billies,nightsticks
Binge-purge syndrome,bulimarexia
Birthing,parturition
Bitter,acrimonious
Blabbermouths,talebearers
,tattletales
Bland,flavourless
Blares,cacophonies
Bleeder,hemophiliac
Bleeding,haemorrhage
Blend,intermingle
Blind,unreasoning
Blocking up,barricading
Blood disease,haemophilia
Blood poisoning,septicaemia
Bloodcurdling,nightmarish
Blossoming,florescence
Blots,fingermarks
Blotted out,obliterated
Blouses,shirtwaists
Boarding,embarkation
Boasting,braggadocio
Bodes,foreshadows
Bodily fluid,suppuration
Bodily process,peristalsis
Boding,prefiguring
,premonition
Body covering,exoskeleton
Boisterous,rumbustious
Boldness,daredevilry
Book lover,bibliophile
Booming,flourishing
Boorish,neanderthal
Bordering,surrounding
Bothered,discommoded
Bothering,disobliging
Bothers,discommodes
Bounding,ricocheting
Bounteously,plentifully
Bowdlerising,expurgating
Bowed,genuflected
Bowing down,prostrating
Boxing matches,prizefights
Bracelets,watchstraps
Brain doctor,neurologist
Brainchild,inspiration
Bramble bushes,raspberries
Branch,bifurcation
,subdivision
Branching,bifurcating
Break apart,disassemble
Breakdown,dislocation
Breathing,hiccoughing
Breeding,engendering
Briars,sweetbriers
Brightly,brilliantly
Bring about abruptly,precipitate
Broad-minded,unshockable
Brogues,clodhoppers
Brontosaur,apatosaurus
Browned off,exasperated
Brush,undergrowth
Buffalo clovers,bluebonnets
Bugged,beleaguered
Built,constructed
Bulge,excrescence
Bulges,protrusions
Burden,encumbrance
Burners,blowtorches
Business,partnership
,shipbuilder
Business relation,competition
Butchered,slaughtered
Cabled,telegraphed
Calculation,computation
Calling,telephoning
Calm,tranquilize
Calming,appeasement
Camaraderie,comradeship
Camels,dromedaries
Campaigning,candidature
Camping,bivouacking
Candidacy,campaigning
Candidates,campaigners
Canned,transcribed
Cantor,choirmaster
Captivation,fascination
Captivity,enslavement
Cardiac arrhythmia,bradycardia
,tachycardia
Cardiac muscles,myocardiums
Cargo,consignment
Carpentry,woodworking
Carried,transported
Carry,backpacking
Cars,automobiles
Casual,perfunctory
Catalog,discography
Causal factor,determinant
Causal factors,determiners
Causing to suffer,persecuting
Cease,discontinue
Ceaseless,unremitting
Celebrating,solemnising
,solemnizing
Celestial equator,equinoctial
Census takers,enumerators
Central,fundamental
Certificate,credentials
Chagrin,humiliation
Chagrined,embarrassed
Chance,opportunity
Change of integrity,compounding
Change of state,degradation
Changed integrity,incinerated
,pasteurised
Changeovers,conversions
Changes integrity,incinerates
,pasteurises
Changing integrity,evaporating
Chaos,pandemonium
Chaperon,housemother
Character printers,typewriters
Characterisation,delineation
Characterize,individuate
Characterless,nondescript
Charlatans,mountebanks
Chastening,castigating
Chat,confabulate
Cheap,inexpensive
Check stub,counterfoil
Cheerful compliance,willingness
Chemical reaction,equilibrium
Chemists,pharmacists
Chewing,masticating
,mastication
Chiding,objurgation
Chiefs,secretaries
Chimneys,smokestacks
Chip,exfoliation
Chipping,splintering
Chiropodists,podiatrists
Choice,alternative
Chuck-full,chockablock
Church member,parishioner
Church members,congregants
Circular file,wastebasket
Circulate,disseminate
Circumlocution,periphrasis
Citizens,repatriates
Citrus trees,grapefruits
City districts,waterfronts
Clarification,elucidation
Clarifying,elucidating
Clarity,perspicuity
Classifiable,distinctive
Classless,egalitarian
Classmates,schoolmates
Clavicles,collarbones
Clavier,harpsichord
Claws,tenterhooks
Cleansers,dentifrices
Cleared,uncluttered
Clerking,bookkeeping
Cliff-hanging,suspenseful
Climaxing,culminating
Climber,mountaineer
Clogging,obstructive
Clothed in finery,caparisoned
Clothier,haberdasher
Clotting,coagulating
,coagulation
Cloudbursts,waterspouts
Clumsiness,awkwardness
Cluster,agglomerate
Coalesced,amalgamated
Coercing,terrorizing
Coextensive,coterminous
Coffeepots,percolators
Coffin,sarcophagus
Cognoscente,connoisseur
Cohabitation,concubinage
Coin collecting,numismatics
Coin collector,numismatist
Coinciding,overlapping
Collaborating,cooperating
Collapse,prostration
Collectors,aggregators
Collects,accumulates
Combative,contentious
Combined,synthesised
,synthesized
Combines,synthesises
,synthesizes
Come close,approximate
Come into being,materialise
,materialize
Comforter,sympathiser
,sympathizer
Comforting,consolatory
Coming,approaching
Coming together,socialising
,socializing
Coming up,resurfacing
Command,requisition
Commanding,overlooking
Commented,wisecracked
Commiserated,sympathised
Commiserates,sympathises
Commits,perpetrates
Committed,perpetrated
Common peoples,gentlefolks
Companions,playfellows
Compassionate,commiserate
Compensated,remunerated
Competence,proficiency
Competitors,challengers
Compile,anthologise
,anthologize
Compositors,typesetters
Comprehended,appreciated
Compressed,constricted
Compression bandages,tourniquets
Computation,calculation
Computer,totalisator
,totalizator
Computer memories,scratchpads
Comradeship,camaraderie
Concavity,indentation
Concealing,smokescreen
Concerted,cooperative
Condemning,excoriating
Condescending,patronising
,patronizing
Conducting business,transacting
Confirming,reasserting
Confiscated,sequestered
Confused,unconnected
Congratulates,compliments
Connective tissue,granulation
Conned,goldbricked
Connoisseur,cognoscente
Conscientious,painstaking
Consequently,accordingly
Consider,premeditate
Conspicuously,prominently
Constant,coefficient
Constituted,established
Constraining,encumbering
Contending,postulating
Contingency,eventuality
Continuously,ceaselessly
,incessantly
,unceasingly
Contoured,streamlined
Contours,streamlines
Contraceptives,spermicides
Contractor,constructor
Controllers,accountants
Conversions,changeovers
Convert,proselytise
,proselytize
Cool,refrigerate
Coolly,nervelessly
Cooperate,collaborate
Copiers,duplicators
Coquettish,flirtatious
Cordial reception,hospitality
Coronation,investiture
Corrective,restorative
Correspondence,conformance
Corrupted,misdirected
Corruptible,purchasable
Corrupts,demoralises
,demoralizes
Cosmetic,highlighter
Coterminous,coextensive
Cough out,expectorate
Counteracted,antagonised
Counteracts,antagonises
Counterbalances,compensates
Counting,enumeration
Countless,innumerable
Court games,volleyballs
Court order,divestiture
Covered,encompassed
Covers,encompasses
Cowboys,cowpunchers
Cradle,provenience
Craggy,mountainous
Created mentally,schematized
Creates mentally,schematizes
Credential,certificate
Creditably,respectably
Crept,pussyfooted
Criminals,malefactors
Criticizing severely,fulminating
Crossbar,whiffletree
,whippletree
Crossbreeding,hybridizing
Crucifying,bedevilling
Crushing,telescoping
Crystallised,enlightened
Cubic centimeters,milliliters
,millilitres
Cudgels,shillelaghs
Culpable,blameworthy
Culprit,perpetrator
Cultivation,aquaculture
Cumulus,thunderhead
Curbing,controlling
Curing,solidifying
Current unit,milliampere
Cursing,blaspheming
Custodian,conservator
Cut of meat,forequarter
,hindquarter
Cutting out,extirpation
Cylinders,stalactites
,stalagmites
Cynic,faultfinder
Dabblers,dilettantes
Damages,restitution
Damaging,detrimental
,prejudicial
Dance hall,discotheque
Dancing,terpsichore
Daring,venturesome
Day of remembrance,anniversary
Dealt out,apportioned
Debased,adulterated
Debaucheries,saturnalias
Debauchery,bacchanalia
Deceitfully,dishonestly
Deceptively,deceivingly
Deciding,orientating
Deckhands,roustabouts
Declaration,predication
Decoding,deciphering
Decreasing,diminishing
Dedicates,consecrates
Deducting,subtracting
Deduction,withholding
Defacing,disfiguring
Defamatory,denigrating
Defamed,calumniated
Defames,calumniates
Defaming,besmirching
Defeated,discomfited
Defect,shortcoming
Defection,abandonment
Defensive structures,strongholds
Deflated,crestfallen
Deftly,dexterously
Delectable,scrumptious
Deletion,expurgation
Deliciously,pleasurably
Delight,delectation
Delineated,represented
Demand,necessitate
Demeaning,humiliating
Demeanor,citizenship
,impropriety
Demolishing,pulverising
Demolition,destruction
Demoralised,discouraged
Demoralising,dispiriting
Denominating,designating
Dentifrices,toothpastes
Dentistry,orthodontia
Denuding,defoliating
Dependent country,trusteeship
Deposit,warehousing
Depositories,storehouses
Depression,melancholia
Deprive,expropriate
Deputies,vicegerents
Dereliction,delinquency
Descent,parachuting
Desecration,profanation
Desegregation,integrating
,integration
Deserts,comeuppance
Designated,denominated
Designates,denominates
Designation,appellation
Desire,materialism
Despair,desperation
,resignation
Destitute,necessitous
Destroyer,annihilator
Destruction,devastation
,eradication
Detecting,discovering
Deters,discourages
Devil dog,leatherneck
Diagnostic procedure,mammography
Diagnostician,pathologist
Diatribe,fulmination
Dictating,prescribing
Dictionaries,unabridgeds
Died,asphyxiated
,predeceased
Dies,asphyxiates
,predeceases
Differentials,derivatives
Differentiation,distinction
Diffuse,circularise
,circularize
Digital computer,workstation
Dilapidation,decrepitude
Diligent,persevering
Directly,immediately
Disabled,handicapped
Disagreement,discrepancy
Disassembly,dismantling
Disaster,catastrophe
Disavowals,disclaimers
Disbelief,incredulity
Disconnection,disjuncture
Discontinuance,prorogation
Discouraged,demoralised
,demoralized
Discourtesies,disrespects
Discovered,ascertained
Discriminating,segregating
Discrimination,favouritism
Discussions,postmortems
Disembodied spirit,thunderbird
Disembowelled,eviscerated
Disembowels,eviscerates
Disenchantment,disillusion
Disentangling,extricating
Disgraced,dishonoured
Disgracing,dishonoring
Disguised,camouflaged
Disguises,camouflages
Disgustingly,sickeningly
Dishonestly,deceitfully
Dislike,disapproval
Disloyal,unpatriotic
Dismantling,disassembly
Disowns,disinherits
Disparaged,depreciated
Disparages,depreciates
Dispatches,communiques
Displacement,supplanting
Disposition,temperament
Disputing,quarrelling
Disrespects,blasphemies
Dissatisfied,disgruntled
Dissemination,circulation
Dissimulation,dissembling
Distilling,sublimating
Distinction,preeminence
Distinctive feature,peculiarity
Distortion,deformation
Districts,territories
Disturbed,maladjusted
Disturbing,distressful
,distressing
Diversification,variegation
Diversifying,variegating
Divided,initialised
,initialized
Divides,initialises
,initializes
Divisor,denominator
Divorced,dissociated
Divorces,dissociates
Divorcing,disjointing
Dizzy,vertiginous
Doggedly,tenaciously
Doodad,thingamabob
,thingamajig
,thingumabob
Doodads,thingummies
Dormant,hibernating
Doubt,incertitude
,uncertainty
Downpours,cloudbursts
Draftsman,draughtsman
Dramatists,playwrights
Drawers,cartoonists
Drawing,delineating
,unsheathing
Drawing out,temporising
,temporizing
Dread,trepidation
Dressmaker,needlewoman
Drily,laconically
Drivers,charioteers
Drop keel,centerboard
,centreboard
Drums,tambourines
Drunk,intoxicated
Drunkenness,inebriation
Drying up,dehydration
,desiccation
Dunce,knucklehead
Dunces,dunderheads
Duration,protraction
Dwellers,inhabitants
Dyspepsia,indigestion
Earner,breadwinner
Earnestness,seriousness
Earth science,meteorology
Eased,facilitated
Eases,facilitates
Easily ignited,inflammable
Easy in mind,unconcerned
Eat human flesh,cannibalise
,cannibalize
Eateries,restaurants
Eclipses,overshadows
Economic aid,scholarship
Economic policy,perestroika
Economic theory,consumerism
Editor,anthologist
Education,instruction
Effect,consequence
Efficaciously,effectively
Effigies,simulacrums
Eggbeaters,helicopters
Elaborately,intricately
Elaborating,expatiating
Electric lamps,flashlights
Electronic device,multiplexer
Emancipating,manumitting
Embezzlement,defalcation
Emotionless,passionless
Empathised,sympathized
Empathises,sympathizes
Emphasised,underscored
Emphasises,underscores
Emphasising,underlining
Emphasized,accentuated
Emphasizes,accentuates
Employment,teleworking
Enchantment,captivation
Enclosing,envelopment
Encounter,contretemps
Encroaching,trespassing
Endeavors,enterprises
Ending,terminating
Endocrine gland,parathyroid
Endocrine glands,pituitaries
Endorsers,subscribers
Enervated,debilitated
Enfeebles,debilitates
Enforced,implemented
Engagement,appointment
Engineering school,polytechnic
Enhancing,heightening
Enjoyable,pleasurable
Enlisting,recruitment
Enlivens,invigorates
Enroll,matriculate
Entailing,implicating
Enteric bacteria,escherichia
Enthusiast,backslapper
,balletomane
Enthusiasts,shutterbugs
Equality,equivalence
Equalled,homogenized
Equals,homogenizes
Equestrian sport,showjumping
Equilibrium,homeostasis
Equivocally,ambiguously
Equivocate,prevaricate
Eradicates,annihilates
Erase,demagnetise
,demagnetize
Erratic,quicksilver
Escalated,intensified
Escalates,intensifies
Established,constituted
Establishing,instituting
Establishment,institution
Estimate,underrating
Eternal,everlasting
Eventuality,contingency
Everywhere,universally
Evidence,attestation
Evil,maleficence
,malevolence
Evocative,reminiscent
Evolution,development
Exacerbating,aggravating
Exaggerating,overdrawing
,overstating
Exalting,inebriating
Exalts,exhilarates
Examiners,scrutineers
Examining,catechizing
Exasperating,infuriating
Exceeded,transcended
Excess,exorbitance
,superfluous
Exciting,stimulating
Excruciatingly,agonizingly
Excuse,extenuation
Execution,crucifixion
Exemplified,illustrated
Exemplifies,illustrates
Exhibiting,brandishing
Exhumed,disinterred
Exiled,expatriated
Exiles,expatriates
Exotic dancers,stripteases
Expansion,enlargement
Expatriation,deportation
Expects,anticipates
Expeditiously,efficiently
Experiential,existential
Expiry,termination
Expressing,quantifying
Expressways,throughways
Expurgated,bowdlerised
,bowdlerized
Expurgates,bowdlerises
,bowdlerizes
Extemporising,improvising
Exterminated,annihilated
Extortionist,blackmailer
Extra times,tiebreakers
Extravagant,overweening
,spendthrift
Extremely,exceedingly
Extricate,disencumber
,disentangle
Fable,fabrication
Fabricate,manufacture
Facing,confronting
Factory farm,agriculture
Faculty member,academician
Fading,attenuation
Failing,miscarrying
Failure,malfunction
Faithless,treasonable
Faithlessness,inconstancy
Falteringly,uncertainly
Famous,illustrious
Fanatical,overzealous
Fancied up,overdressed
Fancies up,overdresses
Fancifully,whimsically
Fancying,visualising
,visualizing
Fancywork,needlepoint
Farewell oration,valedictory
Farm out,subcontract
Fascinating,transfixing
Fat persons,butterballs
Fatness,avoirdupois
Fawning,sycophantic
Feasible,practicable
Feasibly,practicably
Feast of Booths,tabernacles
Fellers,lumberjacks
Fertilizing,pollinating
Festivals,eisteddfods
Festivity,merrymaking
Fibbers,fabricators
Fiercely,ferociously
Fighter,interceptor
Fighting,hostilities
Figure,equilateral
Filing,registering
Filtering,percolating
Find,redetermine
Finding,determining
Fine,exquisitely
Finger plates,escutcheons
Fins,quintuplets
Firework,pyrotechnic
Firm,corporation
,unfaltering
Firmly,steadfastly
Fit,accommodate
Fits,corresponds
Fitting,dovetailing
Flapjack,griddlecake
Flash,coruscation
Flick knife,switchblade
Flips,somersaults
Flirted,butterflied
,philandered
Flirts,butterflies
Flooded,overflowing
Flowering plant,dicotyledon
Flowering plants,angiosperms
Fluke,serendipity
Flyers,broadsheets
Flying reptile,pterodactyl
Foamed,effervesced
Foams,effervesces
Focus,concentrate
Foiling,frustration
Folding,corrugating
Foldouts,centerfolds
,centrefolds
Folly,foolishness
Food elevators,dumbwaiters
Foot soldier,infantryman
Football players,linebackers
Footholds,bridgeheads
Forbade,interdicted
Forbidding,disallowing
,prohibiting
,proscribing
Forced,steamrolled
Foreign policy,imperialism
Foreordained,predestined
Foreshadowing,adumbration
Foretelling,forecasting
Forge,counterfeit
Forgoing,forswearing
Forgotten,disregarded
Form of government,technocracy
Formally made public,promulgated
Formidable,redoubtable
Forming into grains,granulating
Fortes,specialties
Fortifies,strengthens
Fortune telling,soothsaying
Foul,contaminate
Founding,origination
Founds,establishes
Four-footed,quadrupedal
Fracas,altercation
Fractiously,querulously
Frank,plainspoken
Fraternity,brotherhood
Freak,monstrosity
Free-enterprise,competitive
Freeing,manumission
Freeways,expressways
Freighter,merchantman
Freshened up,refurbished
Freshening,ventilating
Freshens up,refurbishes
Friar,augustinian
Frightening,terrorising
Fringes,peripheries
Full of sorrow,heartbroken
Function word,conjunctive
,preposition
Fundamental,rudimentary
Funding,bankrolling
Furious,tempestuous
Fusion,unification
Fuss,overprotect
Garden cart,wheelbarrow
Gardening,landscaping
Gas pedal,accelerator
Gazebo,summerhouse
Gelded,emasculated
General-purpose bomb,blockbuster
Generalization,abstraction
Generalize,extrapolate
Genetic,transmitted
Geriatrics,gerontology
Ghost,poltergeist
Giant,elephantine
Gibberish,abracadabra
Gives suck,breastfeeds
Giving back,reimbursing
Gladdened,exhilarated
Glamorize,romanticise
,romanticize
Glided,snowboarded
Gliding,parasailing
Glut,overindulge
Glutton,trencherman
Gnus,wildebeests
Godchild,goddaughter
Goes through,experiences
Going around,circulating
Gone ashore,disembarked
Gone through,experienced
Goodly,respectable
Gossip,scuttlebutt
Gossiper,rumormonger
Gourmets,gastronomes
Governed,regularised
,regularized
Government,authorities
Government activity,legislating
Government building,chancellery
,customhouse
Government officials,bureaucracy
Governs,regularises
,regularizes
Granting,vouchsafing
Granular,farinaceous
Graphic symbol,superscript
Grasped,apprehended
Grasps,comprehends
Great apes,chimpanzees
Greatest,superlative
Greeting,recognising
Grim,unforgiving
,unrelenting
Grinding down,tyrannising
,tyrannizing
Grocery store,supermarket
Grow quieter,decrescendo
Growers,cultivators
Groynes,breakwaters
Grumblers,complainers
Guarantees,underwrites
Guidance,counselling
Guiding,maneuvering
,manoeuvring
Habitual criminals,recidivists
Hall,antechamber
Handicap,disablement
Happenstance,coincidence
Happiness,contentment
Hard candies,jawbreakers
Hares,jackrabbits
Harmonious,symmetrical
Hatred,misanthropy
Healing,therapeutic
Heartening,emboldening
,inspiriting
Heartsickness,despondence
,despondency
Heat-absorbing,endothermic
Heisted,burglarised
,burglarized
Heists,burglarises
,burglarizes
Helicopters,whirlybirds
Helpers,benefactors
Herdsman,sheepherder
Heritages,backgrounds
Hideously,monstrously
Hiding,concealment
High quality,superiority
High-risk,speculative
Hindering,interfering
Hoax,fraudulence
Hockey players,goalkeepers
,goaltenders
Hodgepodge,gallimaufry
Holder,candlestick
Holding back,restraining
Holidayed,honeymooned
Hollering,bellyaching
Holographs,palimpsests
Homeowner,householder
Honored,prestigious
Horned rattlesnakes,sidewinders
Horologists,watchmakers
Hospitals,infirmaries
,sanatoriums
,sanitariums
Housemaid,maidservant
Hovering,vacillating
However,nonetheless
Humanist,philologist
Humidified,moisturised
,moisturized
Humidifies,moisturises
,moisturizes
Humped,hunchbacked
Hybridises,crossbreeds
,interbreeds
Hypnotising,mesmerising
Hypothetical,conjectural
Identifying,typecasting
Idolising,worshipping
Ignoring,discounting
Ill turns,disservices
Illuminate,crystallise
,crystallize
Illustrated,exemplified
Illustrates,exemplifies
Image,iconography
Image breakers,iconoclasts
Imagery,imagination
Imaginable,conceivable
Imaginary place,brobdingnag
,netherworld
Immersion,submergence
Immortalise,memorialise
,memorialize
Immutably,unalterably
Impairing,deflowering
Impatience,intolerance
Impedimenta,obstruction
Impeding,obstructing
Impenitent,unrepentant
Imperturbable,unflappable
Impetuously,impulsively
Impish,mischievous
Impounded,confiscated
Impounds,confiscates
Imprecation,malediction
Imprison,incarcerate
Improved,ameliorated
Improves,ameliorates
Improvise,extemporise
,extemporize
Impulsively,impetuously
Inadvertently,unknowingly
,unwittingly
Inauspicious,unfortunate
Inciting,instigating
Incontrovertible,irrefutable
Increasing fourfold,quadrupling
Incredibly,implausibly
Incriminating,inculpating
Indentured,apprenticed
Independent of order,commutative
Indescribable,unspeakable
Indescribably,unspeakably
,unutterably
Industrious,hardworking
Inescapable,unavoidable
Inevitably,ineluctably
,inescapably
,necessarily
,unavoidably
Inexactly,imprecisely
Infectious disease,paratyphoid
Inferred,generalised
,generalized
Infers,generalises
,generalizes
Infesting,overrunning
Influence,impingement
Information science,cybernetics
Infotainment,documentary
Infusing,inculcating
Ingraining,inculcation
Inhibiting,suppressing
Inhibitor,antioxidant
Injurious,deleterious
Inn,caravansary
Innuendo,insinuation
Inoculating,vaccinating
Inoculation,vaccination
Inquirers,questioners
Insight,penetration
Insights,brainstorms
Instilling,transfusing
Instructive,informative
Insults,contumelies
Insurer,underwriter
Intake,consumption
Integrate,desegregate
,incorporate
Intelligent,levelheaded
Intended to deceive,inauthentic
,unauthentic
Interactive,synergistic
Interbreeding,hybridising
Interceding,arbitrating
Interchanges,cloverleafs
Interjection,ejaculation
Interlopers,trespassers
Interpret,deconstruct
Interpreters,translators
Interrogators,inquisitors
Intimating,insinuating
Intrepidly,dauntlessly
Intricately,elaborately
Intrigue,machination
Introduced,interlarded
Introducing,acquainting
,interposing
Introduction,transfusion
Intruders,interlopers
Inventing,formulating
Inventive,imaginative
Inventors,discoverers
Inventorying,stocktaking
Investigators,researchers
Investors,contrarians
Iridescence,opalescence
Irreproachably,blamelessly
Isolated,quarantined
Isolates,quarantines
Itemizing,enumerating
Items,disposables
Jack,diddlysquat
Jailing,imprisoning
Jazzed around,gallivanted
Jewelry maker,silversmith
Jingoists,chauvinists
Judges,arbitrators
Judicial decision,arbitrament
,arbitration
Juggernaut,steamroller
Jukebox,nickelodeon
Jumper,parachutist
Jumpiness,nervousness
Junction,interchange
Justifying,vindicating
Juxtaposition,collocation
Keen,penetrating
,penetrative
Keeping,maintaining
Keeps in line,ingratiates
Kept in line,ingratiated
Kicked off,inaugurated
Kicks off,inaugurates
Kidney disease,nephropathy
Kill,electrocute
Kill off,exterminate
Killjoys,spoilsports
Kindergartener,preschooler
Kindly,openhearted
,sympathetic
Kindness,benefaction
Knit,stockinette
Labor,proletariat
Laced,intertwined
Laces,intertwines
Lacking cordiality,standoffish
Lacking importance,indifferent
Lacking spontaneity,constrained
Lager beer,oktoberfest
Lands,undershoots
Lapping,imbrication
Lapse,backsliding
Lash-like,flagellated
Laughing jackasses,kookaburras
Laundress,washerwoman
Law-makers,legislature
Lay over,superimpose
Leave behind,outdistance
Leech,bloodsucker
Legalised,legitimised
,legitimized
Legalises,legitimises
,legitimizes
Lenders,pawnbrokers
Lends,contributes
Lent,contributed
Lessee,leaseholder
Lettering,inscription
Leukocytes,eosinophils
Liable,unresistant
Liberated,emancipated
Liberates,emancipates
Librarians,cataloguers
Light intensity,candlepower
Lighted,illuminated
Lightheartedness,insouciance
Lighting fixtures,chandeliers
Lightning,thunderbolt
Lights,illuminates
Like twilight,crepuscular
Liking,enchantment
Limitation,restriction
Limiting,restricting
Limitless,measureless
Line,battlefront
Liniment,embrocation
Linking,associating
Linking verbs,copulatives
Lionising,celebrating
Lip services,hypocrisies
Literary work,lucubration
Loaders,dockworkers
Lobster plants,poinsettias
Local department,corrections
Locating,emplacement
,pinpointing
,positioning
Look at thoughtfully,contemplate
Look into,investigate
Lookout station,observatory
Loquaciously,garrulously
Loses weight,slenderizes
Lost weight,slenderized
Lottery,sweepstakes
Lovebirds,budgerigars
Low-spirited,downhearted
Lowbrows,philistines
Lower status,inferiority
Lucid,perspicuous
Luckily,fortunately
Lukewarm,halfhearted
Madam,gentlewoman
Made intelligible,unscrambled
Made susceptible,predisposed
Madly,frantically
Magic spell,incantation
Magnanimity,munificence
Magnifiers,microscopes
Magnifies,exaggerates
Makes grow,disciplines
Makes intelligible,unscrambles
Makes susceptible,predisposes
Makes up,constitutes
Makeup,greasepaint
Making,cartography
Making stronger,reinforcing
Malediction,imprecation
Mandarins,clementines
Manner,informality
Manufacturing,fabricating
Marital,matrimonial
Mark,commemorate
,punctuation
Markets,oligopolies
Marquise,marchioness
Marriage,misalliance
Marshy,waterlogged
Mastering,surmounting
Mating,conjugation
Maudlin,sentimental
Mayor,burgomaster
Measureless,illimitable
Measurement,mensuration
Mechanical system,ventilation
Mediation,matchmaking
Mediator,intercessor
,interpreter
Medical instrument,cardiograph
,stethoscope
Medical science,orthopedics
Meeting,conventicle
Meeting again,reconvening
Meets,foregathers
Melanges,hodgepodges
Memory,association
,remembering
Menopause,climacteric
Mensuration,measurement
Mental disease,psychopathy
Mental illness,megalomania
Mental turmoil,distraction
Meshed,interlocked
Mesmerising,magnetising
Metabolic process,respiration
Metalworkers,blacksmiths
Meteorology,climatology
Method,technicolor
Meticulous,punctilious
Middle class,bourgeoisie
Mikes,microphones
Military officers,commandants
Military services,coastguards
Mind,unconscious
Miners,prospectors
Minimised,understated
Minimises,understates
Minimising,downplaying
Minor premise,subsumption
Minstrels,troubadours
Mischievousness,naughtiness
Misdeed,misbehavior
Misleadingly,deceptively
Misled,misinformed
Missiles,projectiles
Mistake,misidentify
Mistakenly,erroneously
Mistiming,anachronism
Misunderstand,misconceive
,misconstrue
Misusing,misapplying
Mitigating,extenuating
Mixing,commingling
Modernizing,overhauling
Moisturising,humidifying
Monetary standard,bimetallism
Mood,subjunctive
Moon daisies,marguerites
Moonshiners,bootleggers
Moreover,furthermore
Morning coat,swallowtail
Morticians,undertakers
Mosquito hawks,dragonflies
Motor vehicle,bloodmobile
Motor vehicles,snowploughs
Mourners,pallbearers
Mourning,bereavement
Muckrakers,mudslingers
Mucous membrane,conjunctiva
,endometrium
Multicoloured,varicolored
Multiplication,propagation
Municipality,townspeople
Munificence,magnanimity
Murder,assassinate
Murderers,liquidators
Musical note,subdominant
Musket,blunderbuss
Muskmelons,cantaloupes
Mustered out,demobilised
,demobilized
Musters out,demobilises
,demobilizes
Myopic,nearsighted
Mysterious,inscrutable
Mysteriously,cryptically
Mythical monsters,cockatrices
Narratives,tearjerkers
Narrator,storyteller
Natives,aboriginals
Navel,bellybutton
Necessary means,wherewithal
Necessity,desideratum
,requirement
Negates,contradicts
Neglectful,inattentive
Netting,cheesecloth
Neutralising,liquidating
Never-never lands,dreamworlds
Never-say-die,indomitable
Newlywed,honeymooner
Ninnies,nincompoops
Nobility,aristocracy
Nomenclature,terminology
Noncom,aircraftman
Nonreligious person,freethinker
,nonbeliever
,rationalist
Nonreligious persons,blasphemers
,unbelievers
Nose job,rhinoplasty
Not confused,clearheaded
Not depressant,stimulative
Not female,androgynous
Not heuristic,algorithmic
Not introspective,extroverted
Not pigeon-toed,splayfooted
Not profound,superficial
Not submissive,domineering
Not vocalic,consonantal
Not wanted,undesirable
Not yet finished,uncompleted
Noticeably,perceptibly
Notification,presentment
Noughts and crosses,ticktacktoe
Nullified,invalidated
Nullity,nothingness
Nuthatches,nutcrackers
Nutriment,nourishment
Obeying the rules,disciplined
Objectionably,obnoxiously
Obliging,complaisant
Observer,commentator
Obstructed,stonewalled
Obstruction,impedimenta
Obviating,eliminating
Occasion,celebration
Occasions,ceremonials
Occupational groups,professions
Occurring by turns,alternating
Oculist,optometrist
Odds-maker,handicapper
Offhand,unrehearsed
Official,functionary
,scorekeeper
Old persons,curmudgeons
Omens,prognostics
Opalescence,iridescence
Operator,manipulator
Opinions,persuasions
Opponents,adversaries
,antagonists
Opportunistic,timeserving
Opposite number,counterpart
Optical device,stereoscope
Optical devices,viewfinders
Optical phenomenon,diffraction
Oral sex,cunnilingus
Orator,rhetorician
,spellbinder
Oratory,declamation
,valediction
Organised,coordinated
Organises,coordinates
Organize,orchestrate
Organized religion,scientology
Organizes,masterminds
Originally,primitively
Otherwise,differently
Outbalancing,outweighing
Outdid,outstripped
Outdoes,outperforms
Outgo,expenditure
Outlines,silhouettes
Outlining,adumbrating
Outrage,indignation
Outsmarted,overreached
Outsmarts,overreaches
Outweigh,overbalance
Outweighed,outbalanced
Outweighs,outbalances
Outwitting,outsmarting
Ovens,rotisseries
Overacting,overplaying
Overcame,overpowered
,overwhelmed
Overcoming,overbearing
Overdone,exaggerated
Overhasty,precipitant
Overhauling,modernizing
Oversee,superintend
Overseeing,supervising
Overweening,extravagant
Owners,proprietors
Ownership,landholding
Pacifier,conciliator
Pacifiers,peacemakers
Packaging,meatpacking
Padded,aggrandised
,aggrandized
,embellished
Padding,dramatizing
Pads,aggrandises
,aggrandizes
,embellishes
Paints,semiglosses
Palming,manhandling
Pamper,mollycoddle
Papacy,pontificate
Pardon,forgiveness
Parolee,probationer
Parrot disease,psittacosis
Participant,masquerader
Participants,discussants
Particular,exceptional
Particularised,specialized
Particularises,specializes
Pass along,communicate
Passages,recitatives
Passed judgment,disapproved
,reappraised
Passengers,hitchhikers
Passes judgment,disapproves
,reappraises
Passion,infatuation
Passive resistance,nonviolence
Paths,itineraries
Patience,forbearance
Patriot,nationalist
Patriotism,nationalism
Patronising,frequenting
Patronizes,condescends
Patrons,frequenters
Patterned advance,progression
Pave,cobblestone
Peaceably,pacifically
Peevishly,fractiously
Pelagic birds,albatrosses
Pellucid,transparent
Penetrating,perforating
Penmanship,calligraphy
,chirography
Penniless,impecunious
Pep pill,amphetamine
Perfidies,treacheries
Performance,histrionics
Performing,reenactment
Performs  ritually,administers
Perilously,dangerously
Permuting,transposing
Perpetuation,lengthening
Perplexed,questioning
Perseverance,pertinacity
Perturbation,disturbance
Perturbing,disquieting
Petticoats,underskirts
Philosophy,metaphysics
Phrased,articulated
Phrases,articulates
Physically fit,conditioned
Picking,mushrooming
Picking apart,criticising
,criticizing
Picture,chiaroscuro
Picture taking,photography
Picturing,envisioning
Piece,composition
Piece of cloth,groundsheet
Piles,haemorrhoid
Pining away,languishing
Pioneer,trailblazer
Pirates,plagiarists
Pit viper,rattlesnake
Pit vipers,copperheads
Pithy,sententious
Pitiless,remorseless
Pitted,honeycombed
Placement,arrangement
Placentas,afterbirths
Plain to see,undisguised
Plaintiff,complainant
Plane figures,semicircles
Plane trees,buttonwoods
Plant foods,fertilisers
,fertilizers
Platitude,commonplace
Plaudit,acclamation
Played,roughhoused
Played up,highlighted
Playgoer,theatergoer
,theatregoer
Playing false,bamboozling
Plays,roughhouses
Pleasurably,deliciously
Plethora,superfluity
Plight,predicament
Plundering,depredation
Plungers,speculators
Podiatrist,chiropodist
Poignantly,affectingly
Politely,courteously
Political movement,syndicalism
Political systems,autocracies
,oligarchies
,theocracies
Poplar trees,cottonwoods
Population scientist,demographer
Porters,doorkeepers
,gatekeepers
Position,perspective
Posterity,descendants
Practice,consultancy
,cosmetology
Praises,hallelujahs
Praiseworthy,commendable
Prayer,benediction
Preached,evangelised
,evangelized
Preaches,evangelises
,evangelizes
Preceding in time,antecedence
Precursory,premonitory
Predicting,outguessing
,prophesying
Predictor,astrologist
Predictors,astrologers
,forecasters
,soothsayers
Premeditation,forethought
Preordains,predestines
Preparation,formulation
Preparing,cultivating
,winterising
,winterizing
Present,demonstrate
Presiding officer,chairperson
Pressurise,supercharge
Pretense,affectation
Prevail,predominate
Prevalent,predominant
Prevaricated,equivocated
Prevaricates,equivocates
Prevented,forestalled
Preventing,foreclosing
Prevention,prophylaxis
Primarily,principally
Prime ministers,chancellors
Princess,archduchess
Printing,italicising
,italicizing
,publication
Prints,silkscreens
Privilege,prerogative
Privileges,perquisites
Proclaims,promulgates
Procreating,reproducing
Produced,effectuated
Produces,effectuates
Product,merchandise
Profligately,dissolutely
Profusions,cornucopias
Progress,advancement
Progresses,processions
Project,undertaking
Prolonging,protracting
Prominent,outstanding
Promulgating,proclaiming
Pronouncing,enunciating
Property owners,freeholders
,landholders
Prophecy,foretelling
Proprietors,booksellers
Prospect,expectation
,possibility
Protozoans,flagellates
Providing knowledge,educational
Provocation,aggravation
Proxies,procurators
Proximity,propinquity
Proxy,placeholder
Prudish,puritanical
,straitlaced
Psychic phenomena,telekinesis
Public presentation,performance
Public servants,caseworkers
Publicizing,advertising
Pulled strings,manipulated
Pullovers,sweatshirts
Pulls strings,manipulates
Punctuation mark,parenthesis
Punctuation marks,apostrophes
Punishing,victimizing
Puppets,marionettes
Purchasable,corruptible
Pushing around,browbeating
Pusillanimously,simperingly
Put under,anesthetize
Putting out,straitening
Quaking,palpitating
Quartets,quadruplets
Quashing,subjugating
Quelling,suppression
Quibbler,pettifogger
Quickened,accelerated
Quickens,accelerates
Quivering,palpitation
Race horses,pacesetters
Raiders,freebooters
Raise,overproduce
Ramshackle,dilapidated
Randomly,arbitrarily
,haphazardly
Rarity,infrequency
Rating lower,downgrading
Rationalists,positivists
Rationalizing,apologising
Rattlesnake,diamondback
Raw throat,pharyngitis
Re-explain,reinterpret
Readying,preparation
Realizes,understands
Realizing,recognizing
Reallocate,reapportion
Reapportioned,reallocated
Reapportions,reallocates
Reason,ratiocinate
Reassessed,reevaluated
Reassesses,reevaluates
Reassigned,transferred
Rebellious,disaffected
Rebuild,reconstruct
Rebuked formally,reprimanded
Recalled,recollected
Receding,withdrawing
Reclaimed,repossessed
Reclaims,repossesses
Recluses,troglodytes
Recognizing as being,identifying
Recollection,remembrance
Reconstitute,restructure
Record,memorabilia
Record players,gramophones
,phonographs
Recovered,convalesced
,recuperated
Recovers,convalesces
,recuperates
Recreating,reanimating
,revivifying
Red blood cell,erythrocyte
Redid,refashioned
Reducing to beggary,pauperising
,pauperizing
Reevaluating,reassessing
Refereeing,officiating
Reference books,directories
Refilled,replenished
Refills,replenishes
Refined,complicated
Refines,complicates
Reform-minded,progressive
Reformulated,redeveloped
Refreshed,invigorated
Refurbishing,gentrifying
Regaining,restoration
Regarding,considering
Regrouped,reorganized
Regroups,reorganizes
Regulators,thermostats
Rehabilitation,reclamation
Rejected,disbelieved
Rejects,disbelieves
Relief printing,letterpress
Relieving,alleviating
Religious doctrine,ecumenicism
Remorse,compunction
Remunerated,compensated
,recompensed
Remunerates,recompenses
Renewed,regenerated
Renews,regenerates
Renouncing,disclaiming
Renunciation,repudiation
Reparable,rectifiable
Repeal,countermand
Repeat,reduplicate
Repeating,duplicating
,reiterating
,reiteration
,replicating
Replaced,substituted
Replacement,permutation
Replaces,substitutes
Replacing,superseding
Represent,instantiate
Representative,congressman
Representing,dramatising
,symbolising
,symbolizing
Reproduced,photocopied
Reproduces,photocopies
Reproductive,procreative
Reproving,admonishing
Request,application
,postulation
Requital,retribution
Rescue,deliverance
,reformation
Reserve,appropriate
Residence halls,dormitories
Resolving,factorising
,factorizing
Resonators,soundboards
Resort areas,playgrounds
Respondent,equivocator
Restating,translating
Restless,unsatisfied
Restored,rejuvenated
Restored strength,revitalized
Restores,rejuvenates
Restores strength,revitalizes
Restoring,reinstating
Retail store,marketplace
Retaliatory,retributive
Retraction,recantation
Retributive,retaliatory
Returned,boomeranged
Reused,reprocessed
Reuses,reprocesses
Revelers,merrymakers
Revenge,retaliation
Reverie,daydreaming
Reversing,overturning
Review,reappraisal
,revaluation
Reviewing,reexamining
Reviled,vituperated
Reviles,vituperates
Revival,renaissance
Revive,resuscitate
Revolutionists,subversives
Reworded,paraphrased
Rewords,paraphrases
Rhythm,syncopation
Rich person,billionaire
,millionaire
Rickshaws,jinrikishas
Riddance,elimination
Ridge,corrugation
Ridicules,blackguards
Ridiculous,nonsensical
Ridiculously,ludicrously
Rids,disembodies
Ring,reverberate
Rivals,competitors
Rottenness,putrescence
Round shots,cannonballs
Roving,vagabondage
Royal family,plantagenet
Royalists,monarchists
Rubber-necking,sightseeing
Rudeness,discourtesy
Rumpled,dishevelled
Running,skedaddling
Running hand,copperplate
Rural area,countryside
Rustic,countrified
Sacred,consecrated
Sacredly,religiously
Sacrifices,forfeitures
Sacrilege,desecration
Sacrilegious,blasphemous
Sailing vessels,brigantines
Sailor,yachtswoman
Sailors,bluejackets
Sanctimonious,pharisaical
Sanction,endorsement
Sandals,espadrilles
Sashes,cummerbunds
Satisfaction,fulfillment
Sausage,frankfurter
Sausages,knockwursts
Savages,headhunters
Scamp,rapscallion
Scattering,dissipating
Scepticism,agnosticism
Scheduling,programming
Scheming,calculating
,calculative
School,pointillism
School principals,headmasters
Scores,percentiles
Scout,reconnoiter
,reconnoitre
Scrawny,underweight
Screens,altarpieces
,windshields
Scripts,screenplays
Scrutiny,examination
Sea turtles,loggerheads
Seamstresses,dressmakers
Search,exploration
Seclude,sequestrate
Secret agent,provocateur
Secret society,freemasonry
Sedative-hypnotic,thalidomide
Sedatives,depressants
Seed plants,gymnosperms
Seers,visionaries
Self-contradictory,paradoxical
Self-examining,introverted
Self-generated,spontaneous
Self-government,sovereignty
Self-satisfaction,complacence
,complacency
Self-seeker,opportunist
Selfish persons,monopolists
,narcissists
Semitransparent,translucent
Sending,redirecting
,transmittal
Sending off,dispatching
Sensory,centripetal
Sentimentalist,romanticist
Separate,distinguish
Separatism,segregation
Serenity,tranquility
Serial publication,semimonthly
Seriousness,earnestness
Serous membrane,pericardium
Serous membranes,peritoneums
Set free,enfranchise
Sets free,decolonises
,decolonizes
Setter,typographer
Setters,compositors
Settled,homesteaded
Settling,reconciling
Severely destructive,cataclysmal
,cataclysmic
Shameful,disgraceful
,ignominious
Share in something,participate
Sharks,hammerheads
Sharpeners,grindstones
Shelf,mantelpiece
Shenanigans,chicaneries
Shepherd dogs,rottweilers
Sherry,amontillado
Shirkers,malingerers
Shop assistants,salesclerks
Short-handed,undermanned
Shortening,contraction
Shortens,abbreviates
Shorthand,stenography
Showiness,flamboyance
Shrank,depopulated
Shrieked,caterwauled
Shrinks,depopulates
Sick persons,monomaniacs
Sickeningly,revoltingly
Sightseers,rubbernecks
Significance,implication
Significant,substantial
Similarity,isomorphism
,parallelism
Singlets,undershirts
Sinister,threatening
Sissies,pantywaists
Sissy,milquetoast
Sixteenth notes,semiquavers
Skeptical,unbelieving
Skill,acquirement
Skin colors,complexions
Skirted,sidestepped
Skirts,circumvents
Skulking,malingering
Slighting,deprecating
,deprecatory
Slinging,catapulting
Sloops,knockabouts
Slope,declination
Slowed,decelerated
Slowing,retardation
Slowing down,fishtailing
Slows,decelerates
Small boat,cockleshell
Small change,chickenfeed
Smart,impertinent
Smothering,suffocating
Snake,constrictor
Sneakiness,furtiveness
Sneaky,underhanded
Snooty,persnickety
Social control,deprivation
,enforcement
Social scientists,penologists
Social system,meritocracy
Software engineers,programmers
Solace,consolation
Solicitors,fundraisers
Somatic sensation,temperature
Somnambulist,sleepwalker
Sophistication,edification
Sorcerer,necromancer
Sorting out,classifying
Souls,individuals
Sound judgment,objectivity
Sparkle,scintillate
Sparkling,coruscating
Spatial properties,asymmetries
Speaking,verbalising
,verbalizing
Specifying,stipulating
Speculation,supposition
Spellbinding,mesmerizing
Spends,overwinters
Spheroidal,ellipsoidal
Spiny-finned fish,stickleback
Splendidly,excellently
Spoiling,mishandling
Spoils,adulterates
Sports fans,aficionados
Spouses,monogamists
Spread,metastasise
,metastasize
Sprouting,germinating
,germination
Squatter,homesteader
Stable gears,martingales
Stadiums,hippodromes
Stages,prosceniums
Staggering,floundering
Stamp collector,philatelist
Stamped,pigeonholed
Stamps,pigeonholes
Standards,touchstones
Started,recommenced
Starts,recommences
Statute law,legislation
Stealing,shoplifting
Steamrollers,juggernauts
Sternums,breastbones
Stillbirth,miscarriage
Stinginess,selfishness
Stirrer,scaremonger
Stock lists,inventories
Stomach,breadbasket
Stops,checkpoints
Storage,stockpiling
Storage battery,accumulator
Storm,northeaster
Straggled,sidetracked
Strain abnormally,overstretch
Strains,overextends
Stream,watercourse
Street urchin,guttersnipe
Stressing,emphasising
Strife,discordance
Striking,spectacular
Strikingly different,contrasting
String,violoncello
String together,agglutinate
Strip,fingerboard
Strongholds,blockhouses
Stubbornly,obstinately
Stupefied,dumbfounded
Subculture,psychedelia
Subjection,subjugation
Subprograms,subroutines
Subroutines,subprograms
Subsidiary,subordinate
Substantial,significant
Succession,alternation
Succinct,compendious
Succinctness,conciseness
Sudden and strong,exclamatory
Suddenly and rapidly,explosively
Superbly,wonderfully
Support,buttressing
Supported,underpinned
Supporter,protagonist
Supporting,subsidising
,subsidizing
Suppose,hypothesise
,hypothesize
Supposedly,purportedly
Supposing,speculating
Supposition,speculation
Surface tension,capillarity
Surfboarding,windsurfing
Surrender,extradition
Surrendered,capitulated
Surrenders,capitulates
Surrogate,replacement
Survey,triangulate
Survival,subsistence
Survived,freewheeled
Suspecting,distrusting
,mistrusting
Suspicious,mistrustful
Sweaters,turtlenecks
Sweet,mellifluous
Sweetened,sugarcoated
Swinging,vacillation
Switches,commutators
Swooning,lightheaded
Syllable,penultimate
Sympathizing,empathising
Syringes,hypodermics
Taken,interpreted
Taken advantage,capitalized
Takes account,appreciates
Takes advantage,capitalizes
Takes away,obliterates
Taking issue,disagreeing
Taking place,supervening
Talking terms,negotiating
Talks,negotiation
Tank farming,hydroponics
Tavern,rathskeller
Taxonomic categories,subfamilies
Teachers,instructors
Teaching,instructing
Teaching aid,audiovisual
Tearing down,demolishing
Technology,engineering
Teenagers,adolescents
Telephone exchange,switchboard
Tells,rhapsodises
,rhapsodizes
Temblors,earthquakes
Temperament,disposition
Temporal relation,synchronism
Temporary,impermanent
Temporary state,drunkenness
Tempos,allegrettos
Temptingly,seductively
Tenacity,persistence
,persistency
Tendency,inclination
Tentative,provisional
Territorial division,reservation
Texture,marbleising
,marbleizing
Thereafter,thenceforth
Thinking,cerebration
Thinking back,reminiscing
Thoughts,mainstreams
Threadlike,filamentous
Threatened,jeopardised
,jeopardized
Threatening,endangering
Threatens,jeopardises
,jeopardizes
Throttle,strangulate
Thumbing,hitchhiking
Thunder lizards,brontosaurs
Thwarting,frustrating
Tickling,titillation
Tidies up,housecleans
Tie,affiliation
Tightwads,cheapskates
Tiled,tessellated
Tiles,tessellates
Time of life,adolescence
Timer,chronograph
Timers,stopwatches
Tinged with sadness,bittersweet
Tiny,lilliputian
Told,rhapsodised
,rhapsodized
Tolerance,disinterest
Too,excessively
Too bad,regrettable
Toreador,bullfighter
Tormentors,persecutors
Torpor,hibernation
Tossing away,jettisoning
Totalled,outnumbered
Tracked vehicles,snowmobiles
Tractable,manipulable
Trade books,bestsellers
Tradesman,storekeeper
Traducing,badmouthing
Train,streamliner
Train dispatchers,yardmasters
Training program,biofeedback
Trains,housebreaks
Transits,theodolites
Transmitting,channelling
Transparent,crystalline
Transporting,enrapturing
Travail,confinement
Travel,peregrinate
Tray,cheeseboard
Treacherously,faithlessly
Tremors,aftershocks
Trespassing,encroaching
Triangles,trilaterals
Tribute,testimonial
Trick,legerdemain
Trickery,skulduggery
Tricycles,velocipedes
Trigger,fomentation
Troy unit,pennyweight
Truck,transporter
True bacteria,spirochaete
Trunks,footlockers
Tubas,sousaphones
Tunefully,melodiously
Tunnels,underpasses
Turgid,declamatory
Turning out,eventuating
Twining,interlacing
Two-faced,duplicitous
Typifying,epitomising
,epitomizing
Typing,typewriting
Tyrant birds,flycatchers
Ubiquitous,omnipresent
Ultraconservative,reactionary
Unacceptably,intolerably
Unambiguous,unequivocal
Unasked,unsolicited
Unassailable,impregnable
Unavoidable,ineluctable
,inescapable
Unbearable,intolerable
,unendurable
Unbeaten,unconquered
Unbends,straightens
Uncertainly,falteringly
Unconcern,nonchalance
Unconverted,unpersuaded
Undercover,clandestine
Understandable,perceivable
Understanding,discernment
Underwrites,subventions
Undoing,destructing
Undulant fever,brucellosis
Uneasiness,disquietude
Unequivocal,unambiguous
Unfamiliarity,strangeness
Unforgivably,inexcusably
Unfortunately,regrettably
Unheralded,unannounced
Unhorsing,dismounting
Unifies,amalgamates
Uniformity,consistence
,consistency
Unimaginably,unthinkably
Unimaginatively,prosaically
Union,coalescence
,confederacy
Uniqueness,singularity
Unjustifiable,unwarranted
Unmarred,unblemished
Unmoved by feeling,emotionless
Unneeded,unnecessary
Unnoticeable,unobtrusive
Unpersuaded,unconverted
Unpicking,unravelling
Unplugs,disconnects
Unpredictably,erratically
Unproductively,fruitlessly
Unrealised,unfulfilled
Unrefined,unprocessed
Unremarked,unperceived
Unrevealed,undisclosed
Unruffled,unperturbed
Unsaid,unexpressed
Unseeing,unobservant
Unskilled person,incompetent
Unstained,unvarnished
Unsuccessful persons,nonstarters
Unswerving,undeviating
Untainted,untarnished
Untangling,extrication
Unthinking,instinctive
Untiring,industrious
Untying,unfastening
Unversed,unpracticed
,unpractised
Unwelcome guest,gatecrasher
Upbraiding,castigation
,reproaching
Upheld,perpetuated
Upholders,maintainers
Upholds,perpetuates
Upkeep,maintenance
Upraised,resurrected
Upstart,wisenheimer
Uranium ore,pitchblende
Urban area,megalopolis
Urban sprawl,conurbation
Urchins,ragamuffins
Urgently,desperately
Usage,utilisation
,utilization
Using too much,overworking
Usurer,moneylender
Vaccinating,inoculating
Vaccination,inoculation
Vagrant,beachcomber
Vain,egotistical
Validating,formalising
,formalizing
Vanished,disappeared
Vans,bookmobiles
Vaporisation,evaporation
Vaporized,volatilised
,volatilized
Variation,fluctuation
,vicissitude
Variety meat,sweetbreads
Vendors,traffickers
Venerating,reverencing
,reverential
Venomously,poisonously
Verb,participial
Verbs,infinitives
,participles
,transitives
Verses,pentameters
,tetrameters
Very foolish,harebrained
Very short,abbreviated
Via medias,compromises
Vibrating,oscillating
Victuals,comestibles
Views,foregrounds
Vindication,exoneration
Violation,misdemeanor
Violators,lawbreakers
Virginal membranes,maidenheads
Visage,countenance
,physiognomy
Visitation,tribulation
Volumes,sketchbooks
Vomit,regurgitate
Voter,constituent
Votes,plebiscites
,referendums
Voyage,spaceflight
Vulgarised,popularised
,popularized
Vulgarises,popularizes
Wagers,parimutuels
Wagon makers,wainwrights
Wail,lamentation
Walk about,perambulate
Wall,wainscoting
Warmongers,militarists
Waste,dissipation
,squandering
Wasted,purposeless
Watched,invigilated
Watches,invigilates
Watchmakers,horologists
Water moccasin,cottonmouth
Wavering,fluctuating
Wedge,ploughshare
Well-informed,intelligent
Whale,heavyweight
Wheeled vehicles,boneshakers
,skateboards
Willful neglect,dereliction
Wind gauges,anemometers
Witch,enchantress
With awareness,consciously
With equanimity,contentedly
With good reason,justifiably
Withdrawing,disengaging
Withering,shrivelling
Without a sound,noiselessly
Without haste,unhurriedly
Without pity,mercilessly
Woman haters,misogynists
Wonderfully,marvelously
Wondering,inquisitive
Wood rabbits,cottontails
Woodenly,gracelessly
Woody plants,nightshades
Word division,hyphenation
Word forms,descriptors
Wording,phraseology
Workshop,bookbindery
Worrying,bedevilment
Worsen,deteriorate
Worsened,retrograded
Worsens,retrogrades
Write,superscribe
Writes down,transcribes
Writing system,orthography
Writing systems,hieroglyphs
Writing tables,escritoires
Written record,translation
Wrongful conduct,malfeasance
,malpractice
,misfeasance
X-ray machine,fluoroscope
Year,twelvemonth
Young girls,bobbysoxers
Young person,schoolchild
Zoological science,herpetology
,ichthyology
,ornithology
Abbreviates,foreshortens
Abloom,efflorescent
Abortive,unsuccessful
Absently,abstractedly
Abstracted,absentminded
Abuse,maltreatment
Accessibility,availability
Accessory,accouterment
Accidentally,unexpectedly
Accordingly,consequently
Accountants,comptrollers
Accretion,accumulation
Accumulate,conglomerate
Accused,incriminated
,recriminated
Accuses,incriminates
,recriminates
Acquainted,familiarised
,familiarized
Acquaints,familiarises
,familiarizes
Act of surrendering,capitulation
Adamant,intransigent
Addition,fluoridation
Adjacent,conterminous
Adjustment,modification
Administrator,commissioner
Admits,acknowledges
Admitted,acknowledged
Adulterous,extramarital
Adverse,inauspicious
Advocating,recommending
After,subsequently
After death,posthumously
After noon,postmeridian
Aggravating,exacerbating
Aggravation,exasperation
Agonising,excruciating
Agreeably diverting,entertaining
Agricultural laborer,sharecropper
Aid,facilitation
Alcoholics,dipsomaniacs
Alienating,disaffecting
Alienation,disaffection
All the time,interminably
Allocation,apportioning
Allotting,distributing
Amalgamated,consolidated
Amanuensis,stenographer
Amateur,recreational
Amazement,astonishment
Amazing,dumbfounding
Amazingly,surprisingly
Amenities,conveniences
Anaerobic exercise,bodybuilding
Anarchists,syndicalists
Anatomists,histologists
Ancestor,primogenitor
Androgen,testosterone
Annihilated,exterminated
Annihilation,obliteration
,vaporization
Anniversary,bicentennial
Announcement,annunciation
,proclamation
,promulgation
Announcer,sportscaster
Annulling,invalidating
Anoraks,windbreakers
,windcheaters
Antagonised,counteracted
Antagonistic,antipathetic
Anxiety,hypochondria
Apologised,rationalised
,rationalized
Apologises,rationalises
,rationalizes
Appalling,scandalising
,scandalizing
Apparent validity,plausibility
Appeasing,conciliating
,propitiating
Applicators,paintbrushes
Applying pressures,compressions
Aptitude,potentiality
Archetypal,prototypical
Arduous,backbreaking
Argued,expostulated
Argues,expostulates
Arrogantly insolent,contumelious
Artful,disingenuous
Asking humbly,supplicating
Aspiring,overshooting
Assent,acquiescence
Associated state,protectorate
Assuming,presumptuous
Astonishment,stupefaction
Asymmetry,irregularity
At times,occasionally
Ate human flesh,cannibalised
,cannibalized
Attacks,countermoves
Auditing,scrutinising
Auxiliary,supplemental
Babblers,chatterboxes
Baby doctor,pediatrician
Backlash,repercussion
Backwoodsman,frontiersman
Bad hat,troublemaker
Banishing,blackballing
Bar sinister,illegitimacy
Basic principle,fundamentals
Battlement,crenellation
Beautifully,attractively
Bedspreads,counterpanes
Beginning rhyme,alliteration
Beheading,decapitating
,decapitation
Believer,numerologist
Believers,colonialists
,theosophists
Benignity,graciousness
Beseechingly,entreatingly
Besieging,beleaguering
Bewitchingly,enchantingly
Bickering,pettifoggery
,pettifogging
Bicycling,backpedaling
Black bread,pumpernickel
Blackmailer,extortionist
Blasphemous,sacrilegious
Bleeder,haemophiliac
Bleeders,hemophiliacs
Blended,intermingled
Blends,intermingles
Blithe,lighthearted
Blockade,encirclement
Blood sport,bullfighting
,cockfighting
Blue-blooded,aristocratic
Boded,foreshadowed
Boding,presentiment
Boisterous,rambunctious
Book lovers,bibliophiles
Booth,confessional
Bothering,discommoding
Bottleneck,constriction
Bowing,genuflecting
Brain doctors,neurologists
Bravely,courageously
Breached,transgressed
Breaches,transgresses
Breaks apart,disassembles
Breathing apparatus,resuscitator
Broke apart,disassembled
Bubbling,effervescing
Bug-hunter,entomologist
Building,constructing
Bulge,protuberance
Bullying,intimidation
Bunting,yellowhammer
Burning,incineration
Business,manufacturer
Butchering,slaughtering
By the way,incidentally
Cabling,telegraphing
Cajolery,blandishment
Call back,decommission
Calm,tranquillise
Calmed,tranquilized
Calms,tranquilizes
Came close,approximated
Came into being,materialised
,materialized
Cantors,choirmasters
Captious,faultfinding
Carousing,bacchanalian
Carrying,transporting
Castration,emasculation
Cat burglar,housebreaker
Causal factors,determinants
Causing,intoxicating
Ceased,discontinued
Ceases,discontinues
Central office,headquarters
Change by reversal,metamorphose
Change of mind,afterthought
Change of state,commencement
Changing integrity,incinerating
,pasteurising
Chaperons,housemothers
Check stubs,counterfoils
Chemical analysis,spectroscopy
Chemists,apothecaries
Choices,alternatives
Choler,irritability
Church members,parishioners
Circular files,wastebaskets
Circulated,disseminated
Circulates,disseminates
Circumlocutory,periphrastic
Classmate,schoolfellow
Claviers,harpsichords
Cleaning,purification
Clearly,intelligibly
Cleric,ecclesiastic
Climbers,mountaineers
Clinics,dispensaries
Clot buster,thrombolytic
Cloth covering,antimacassar
Clothiers,haberdashers
Clothing store,haberdashery
Clustered,agglomerated
Clusters,agglomerates
Cnidarian,coelenterate
Coin collectors,numismatists
Coincidence,happenstance
Coincidental,simultaneous
Coliseum,amphitheater
,amphitheatre
Collecting,accumulating
Coloration,pigmentation
Combining,synthesising
,synthesizing
Comes close,approximates
Comes into being,materialises
,materializes
Comforters,sympathisers
,sympathizers
Commands,requisitions
Commendable,praiseworthy
Commenting,wisecracking
Commiserating,sympathising
Commitment,consecration
Committing,perpetrating
Competitor,semifinalist
Compiled,anthologised
,anthologized
Compiles,anthologises
,anthologizes
Completed,accomplished
Compliment,congratulate
Compressing,constricting
Compressor,supercharger
Compromising,conciliatory
Computers,totalisators
,totalizators
Conciliatory,compromising
Conducive,contributing
,contributory
Confirm,substantiate
Confirmation,verification
Confiscating,sequestering
Confused,disconnected
Congratulated,complimented
Congratulation,felicitation
Conjectural,hypothetical
Conscientiously,scrupulously
Consequent,accompanying
Considered,premeditated
Considers,premeditates
Consolingly,comfortingly
Constants,coefficients
Contentious,disputatious
Context,circumstance
Contour,conformation
Contouring,streamlining
Contraceptive,preventative
Contritely,remorsefully
Conversationally,colloquially
Conversion,digitisation
,digitization
Converted,proselytised
,proselytized
Converts,proselytises
,proselytizes
Cooled,refrigerated
Coolly,nonchalantly
Cools,refrigerates
Cooperated,collaborated
Cooperates,collaborates
Coronation,enthronement
Correctives,restoratives
Correspondent,newspaperman
Corrupting,misdirecting
Cosmetics,highlighters
Coughed out,expectorated
Coughs out,expectorates
Counter,antagonistic
Counteracting,antagonising
Counterbalancing,compensating
Country,commonwealth
Cranks,crosspatches
Creating mentally,schematizing
Credentials,certificates
Credibility,authenticity
Creeping,pussyfooting
Crossbars,whiffletrees
,whippletrees
Crossroad,intersection
Crotchety,cantankerous
Cry,vociferation
Cryptically,mysteriously
Culprits,perpetrators
Culture,civilisation
Cumulonimbus,thundercloud
Custodians,conservators
Customer,policyholder
Cynical,misanthropic
Cynics,faultfinders
Dance halls,discotheques
Daredevil,swashbuckler
Daunting,intimidating
Debasement,adulteration
Declaration,asseveration
Decomposition,electrolysis
Dedicating,consecrating
Defaming,calumniating
Defiantly,rebelliously
Deficiency disease,malnutrition
Definitely,emphatically
Deformity,malformation
Defusing,deactivation
Defying,withstanding
Delay,interruption
,postponement
Demanded,necessitated
Demands,necessitates
Demoniacally,frenetically
Demonstration,presentation
Denouncement,denunciation
Dentistry,orthodontics
,periodontics
Denunciation,denouncement
Deportation,expatriation
Depressed,heavyhearted
Deprive,disestablish
,disfranchise
Deprived,dispossessed
,expropriated
Deprives,dispossesses
,expropriates
Derivative,differential
Designating,denominating
Despairingly,despondently
Despondently,despairingly
Destitute,impoverished
Destroyers,annihilators
Detail,technicality
Determination,localisation
,localization
Determining,ascertaining
Deterrence,disincentive
Deterring,discouraging
Devastating,annihilating
Devil dogs,leathernecks
Devoid of creatures,unfrequented
Devolution,degeneration
Diacritical marks,circumflexes
Diagnosticians,pathologists
Dietitian,nutritionist
Diffused,circularised
,circularized
Diffuses,circularises
,circularizes
Dimly,indistinctly
Directly,straightaway
Disable,incapacitate
Disappointing,unsatisfying
Disapprobation,condemnation
Discouraged,disheartened
Discovery,breakthrough
Disembowelling,eviscerating
Disgracing,dishonouring
Disgruntled,dissatisfied
Disguising,camouflaging
Disheartening,demoralising
,demoralizing
Disowned,disinherited
Disparaging,depreciating
Disputant,hairsplitter
Dissonance,disagreement
Distinctive,classifiable
Dividing,initialising
,initializing
Divisors,denominators
Divorce,disassociate
Divorcing,dissociating
Documentary,infotainment
Dogged,pertinacious
Donation,contribution
Doodads,thingamabobs
,thingamajigs
,thingumabobs
Doubt,peradventure
Downsizing,retrenchment
Dread,apprehension
Dressmakers,seamstresses
,sempstresses
Drop keels,centerboards
,centreboards
Drunken revelries,debaucheries
Dubiously,questionably
Due process,notification
Dunces,knuckleheads
Duration,impermanence
Dying,asphyxiating
,predeceasing
Earth science,oceanography
,paleontology
Easily perceived,recognizable
Easing,facilitating
Eats human flesh,cannibalises
,cannibalizes
Echoic,onomatopoeic
Eclipsed,overshadowed
Economic aid,philanthropy
Economic process,disinflation
Editors,anthologists
Egotist,megalomaniac
Egotistical,narcissistic
Electronic devices,multiplexers
Electronic equipment,oscilloscope
Eloquently,articulately
Embarrassment,discomfiture
,discomposure
Empathising,sympathizing
Emphasising,underscoring
Emphasizing,accentuating
,accentuation
Endless,interminable
Endlessly,continuously
Endocrine glands,parathyroids
Enfeebling,debilitating
Engineer,technologist
Engineering schools,polytechnics
Enlarged heart,cardiomegaly
Enlightening,illuminating
Enlivening,invigorating
Enormously,staggeringly
,tremendously
Enrolled,matriculated
Enrollment,registration
Enrolls,matriculates
Entertainment,extravaganza
Enthusiasts,backslappers
Entreaty,solicitation
Entry,introduction
Equalling,homogenizing
Equivocated,prevaricated
Equivocates,prevaricates
Eradicator,exterminator
Erased,demagnetised
,demagnetized
Erases,demagnetises
,demagnetizes
Escalating,intensifying
Essay,disquisition
Ethical drug,prescription
Evaporation,vaporisation
Evasion,equivocation
Everyday,unremarkable
Exalting,exhilarating
Exceeding,transcending
Excessive,unreasonable
Excitement,exhilaration
Executes,accomplishes
Exemplification,illustration
Exemplifying,illustrating
,illustrative
Exhumation,disinterment
Exhuming,disinterring
Exiling,expatriating
Existential,experiential
Exorbitant,extortionate
Expectancy,anticipation
Expecting,anticipating
Expelling,menstruation
Expense,disbursement
Expressway,superhighway
Expurgating,bowdlerising
,bowdlerizing
Extortionately,exorbitantly
Extortionists,blackmailers
Extraordinarily,inordinately
Extricates,disencumbers
,disentangles
Fabricated,manufactured
Fabricates,manufactures
Facade,frontispiece
Facility,installation
Factory farm,agribusiness
Faculty members,academicians
Familiarity,acquaintance
Fancying up,overdressing
Farms out,subcontracts
Fertilisation,impregnation
Field,battleground
Fiendishly,diabolically
Fighters,interceptors
Figures,equilaterals
Fireworks,pyrotechnics
Fits,accommodates
Fitted,accommodated
,corresponded
Flapjacks,griddlecakes
Flashy,meretricious
Flirting,butterflying
,philandering
Flogging,flagellation
Flowering plants,dicotyledons
Flying reptiles,pterodactyls
Focuses,concentrates
Foible,idiosyncrasy
Following a meal,postprandial
Fond,affectionate
Food shop,delicatessen
Foolhardiness,recklessness
Forbidding,interdicting
Forcing,steamrolling
Foreign policy,brinkmanship
,interference
Foreknowledge,precognition
Forges,counterfeits
Forgetful person,scatterbrain
Fork,ramification
Formal termination,invalidation
Formed beforehand,preconceived
Fouled,contaminated
Fouls,contaminates
Founding,establishing
Fractious,recalcitrant
Freakishly,capriciously
Freedom,independence
Freeing,deregulating
,deregulation
,emancipation
Freshening up,refurbishing
Frontiersman,backwoodsman
Frustrated,disappointed
Function words,conjunctives
Fundamental law,constitution
Gallantly,chivalrously
Gamete,spermatozoon
Garden carts,wheelbarrows
Gardening,horticulture
Gas pedals,accelerators
Gave up,relinquished
Gazebos,summerhouses
Generalized,extrapolated
Generalizes,extrapolates
Geological process,metamorphism
Geologist,geophysicist
Geophysicist,seismologist
Germicide,disinfectant
Gerontologist,geriatrician
Ghosts,poltergeists
Gives up,relinquishes
Giving advice,consultative
Giving off bubbles,effervescent
Glamorized,romanticised
,romanticized
Glamorizes,romanticises
,romanticizes
Glory,resplendence
Gluts,overindulges
Glutted,overindulged
Go-between,intermediary
Going ashore,disembarking
Going through,experiencing
Gory,bloodstained
Gossiper,rumourmonger
Gossipers,rumormongers
Governable,controllable
Governing,regularising
,regularizing
Graphic symbols,superscripts
Grasped,comprehended
Grasping,apprehending
Gratification,satisfaction
Greedily,avariciously
Greening,rejuvenation
Grocery stores,supermarkets
Guaranteed,underwritten
Guaranteeing,underwriting
Gunner,artilleryman
Hallow,reconsecrate
Halls,antechambers
Handicapped person,quadriplegic
Handily,conveniently
Handwriting expert,graphologist
Hankie,handkerchief
Headlands,promontories
Heart specialist,cardiologist
Heaven-sent,providential
Heisting,burglarising
,burglarizing
High blood pressure,hypertension
High life,extravagance
High status,championship
Holders,candlesticks
Holidaying,honeymooning
Homeowners,householders
Homicide,manslaughter
Horse race,steeplechase
Horseman,broncobuster
Hostesses,stewardesses
Housemaids,maidservants
However,nevertheless
Humanists,philologists
Humidifying,moisturising
,moisturizing
Hussies,adulteresses
Hustler,streetwalker
Hyperbole,exaggeration
Hypocrite,dissimulator
Icebox,refrigerator
Ill will,belligerency
Illuminated,crystallised
,crystallized
Illuminates,crystallises
,crystallizes
Illustrative,exemplifying
Imitator,impersonator
Immortalised,memorialised
,memorialized
Immortalises,memorializes
Immune to attack,invulnerable
Imperatively,peremptorily
Implication,significance
Imposingly,impressively
Impossible,unimaginable
Impossible to ignite,nonflammable
Impounding,confiscating
Impregnable,unassailable
Impressiveness,magnificence
Imprisoned,incarcerated
Imprisons,incarcerates
Improbability,unlikelihood
Improvement,conservation
Improvised,extemporised
,extemporized
Improvises,extemporises
,extemporizes
Incomprehensible,inexplicable
Inconceivably large,astronomical
Increase,augmentation
Incredible,unbelievable
Incredibly,unbelievably
Indecision,irresolution
Individualised,personalised
,personalized
Indoctrination,brainwashing
Indulging,intemperance
Inexcusably,unforgivably
,unpardonably
Infectious disease,tuberculosis
Inferring,generalising
,generalizing
Influence,manipulation
Influenced,prepossessed
Influences,prepossesses
Informative,enlightening
Informers,supergrasses
Infuriating,exasperating
Inquisitor,interrogator
Insinuating,ingratiating
Insolence,impertinence
Insulator,nonconductor
Insult,vilification
Insulting,contemptuous
Insurers,underwriters
Integrated,desegregated
,incorporated
Integrates,desegregates
,incorporates
Intensely focused,concentrated
Intentionally,deliberately
Interference,atmospherics
Interprets,deconstructs
Interview,consultation
Intolerably,unacceptably
Introducing,interlarding
Introduction,instillation
Invasion,encroachment
Invective,vituperation
Invocation,supplication
Irreclaimable,irredeemable
Irrespective,disregarding
Isolating,quarantining
Itemization,inventorying
Jargon,gobbledygook
,technobabble
Jazzing around,gallivanting
Jewelry makers,silversmiths
Jointly,collectively
Judgment,adjudication
Juggernauts,steamrollers
Jukeboxes,nickelodeons
Jumpers,parachutists
Kicking off,inaugurating
Killed,electrocuted
Kills,electrocutes
Kills off,exterminates
Kindergarteners,preschoolers
Know apart,discriminate
Lacing,intertwining
Landmass,subcontinent
Lavish,overgenerous
Lawfully,legitimately
Lays over,superimposes
Learning,conditioning
,memorisation
,memorization
Leaves behind,outdistances
Leaving,disappearing
Leeches,bloodsuckers
Left behind,outdistanced
Leftist,collectivist
Legal action,counterclaim
Legal holiday,thanksgiving
Legal power,jurisdiction
Legalising,legitimising
,legitimizing
Lengthening,perpetuation
,prolongation
Lessees,leaseholders
Liar,prevaricator
Liberating,emancipating
Liking,friendliness
Limit,circumscribe
Limiting,constraining
Lines,battlefronts
Listened,eavesdropped
Listener,eavesdropper
Listening,auscultation
Loaded down,overburdened
Loader,longshoreman
Lofty in style,magniloquent
Long and ponderous,polysyllabic
Looked into,investigated
Looks into,investigates
Loosened,disentangled
Losing weight,slenderizing
Love,heartstrings
Lower sides,underbellies
Luckily,fortuitously
Ludicrously,ridiculously
Lusty,concupiscent
Lying in ambush,bushwhacking
Mad,unrestrained
Magnanimous,greathearted
Magnifying,exaggerating
Make strong again,restrengthen
Makes poor,impoverishes
Making grow,disciplining
Making intelligible,unscrambling
Making susceptible,predisposing
Making up,constituting
Manual,instructions
Many-sided,multilateral
Map maker,cartographer
Marital status,spinsterhood
Marked,commemorated
Marks,commemorates
Marksman,sharpshooter
Mass medium,broadcasting
Mass murder,bloodletting
Maul,sledgehammer
Mayors,burgomasters
Meaning,undercurrent
Mechanics,aerodynamics
Mediators,intercessors
,interpreters
Medical care,disinfection
Medical science,orthopaedics
Medical scientist,immunologist
,toxicologist
Meeting,encountering
,forgathering
Meeting requirements,satisfactory
Meliorative,ameliorating
Mendaciously,untruthfully
Mental synthesis,construction
Meshing,interlocking
Mesmerizing,spellbinding
Metamorphose,transmogrify
Milieu,surroundings
Militarisation,mobilisation
,mobilization
Minimising,understating
Minstrel,interlocutor
Minutes,transactions
Misappropriation,embezzlement
Misdeed,misbehaviour
Misfortune,misadventure
Misleading,misinforming
Mismanagement,misdirection
Misspeak,mispronounce
Misunderstand,misapprehend
Misunderstands,misconceives
,misconstrues
Misunderstood,misconceived
,misconstrued
Modern-day,contemporary
Monocled,bespectacled
Morning coats,swallowtails
Motor vehicles,bloodmobiles
Moving van,pantechnicon
Mucous membranes,conjunctivas
,endometriums
Muddleheaded,addlebrained
Multicolored,varicoloured
Murdered,assassinated
Murders,assassinates
Musical notes,subdominants
Mustering out,demobilising
,demobilizing
Nameless,unidentified
Narrators,storytellers
Nationalistic,chauvinistic
Navels,bellybuttons
Negated,contradicted
Negligence,carelessness
Nervous breakdown,neurasthenia
Network,reticulation
Newlyweds,honeymooners
Non-standard speech,telegraphese
Noncompliance,disobedience
Nonentity,nonexistence
Nonreligious persons,freethinkers
,nonbelievers
,rationalists
Not discriminatory,unprejudiced
Not easily seen,undetectable
Not excusable,unforgivable
Not liberal,conservative
Not many times,infrequently
Not nuclear,conventional
Not terminal,intermediate
Not varying together,uncorrelated
Not vocal,instrumental
Nubile,marriageable
Obfuscation,bewilderment
Objection,protestation
,remonstrance
Obliteration,annihilation
Obsequiousness,subservience
Observational,experimental
Observers,commentators
Obsessionally,compulsively
Obstructing,stonewalling
Occult,supernatural
Oculists,optometrists
Officials,scorekeepers
On the side,unofficially
Operating in unison,synchronised
,synchronized
Opine,editorialise
,editorialize
Opposite numbers,counterparts
Optical devices,stereoscopes
Optical instrument,spectroscope
Optical phenomenon,polarization
Orators,rhetoricians
,spellbinders
Orchestral bells,glockenspiel
Organising,coordinating
Organized,masterminded
,orchestrated
Organizes,orchestrates
Outdid,outperformed
Outdoing,outstripping
Outdoor game,shuffleboard
Outlawed,illegitimate
Outsmarting,overreaching
Outstanding features,excellencies
Outweigh,preponderate
Outweighed,overbalanced
Outweighing,outbalancing
Outweighs,overbalances
Overdo,oversimplify
Overlying,superimposed
Overpowering,overwhelming
Overrate,overestimate
Overriding,preponderant
Oversees,superintends
Oversight,inadvertence
Overwhelming,overpowering
Overwhelmingly,irresistibly
Owing,undischarged
Pacifiers,conciliators
Padding,aggrandising
,aggrandizing
,embellishing
Painstakingly,fastidiously
Pampered,mollycoddled
Pampers,mollycoddles
Papacies,pontificates
Paralysis,quadriplegia
Paranormal,extrasensory
Parodist,caricaturist
Parolees,probationers
Participants,masqueraders
Particularising,specializing
Passed along,communicated
Passes along,communicates
Passing judgment,disapproving
Patriots,nationalists
Patronized,condescended
Paves,cobblestones
Paving,blacktopping
Payment,amortisation
,amortization
Penetration,infiltration
Pep pills,amphetamines
Peremptorily,imperatively
Performed  ritually,administered
Persuasion,sloganeering
Phantasmagorical,surrealistic
Phase change,liquefaction
Philanthropic,eleemosynary
Philosophy,epistemology
Phlegm,indifference
Phrasing,articulating
Piebald,multicolored
Pioneers,trailblazers
Piracy,buccaneering
Pit vipers,rattlesnakes
Pitiably,pathetically
Pitilessly,unmercifully
Placation,conciliation
,propitiation
Place of worship,meetinghouse
Plaintiffs,complainants
Plants,distilleries
Platitudes,commonplaces
Playing,roughhousing
Playing up,highlighting
Plotted,aforethought
Podiatrists,chiropodists
Poisoning,intoxication
Police,constabulary
Police work,surveillance
Political systems,plutocracies
Polyphonic music,counterpoint
Pomade,brilliantine
Practice session,shadowboxing
Pram,perambulator
Preaching,evangelising
,evangelizing
Preclusion,forestalling
Predestined,foreordained
Predictors,astrologists
Prejudice,islamophobia
Preordaining,predestining
Preschool,kindergarten
Presented,demonstrated
Presents,demonstrates
Presiding officers,chairpersons
Pressurised,supercharged
Pressurises,supercharges
Prevailed,predominated
Prevails,predominates
Prevaricating,equivocating
Prevention,interception
Preventive,prophylactic
Privileges,prerogatives
Proclaiming,promulgating
Proclamation,announcement
Procrastinated,dillydallied
Procrastinates,dillydallies
Procreative,reproductive
Producing,effectuating
Professional,practitioner
Profitably,productively
Progressively,increasingly
Prohibition,interdiction
Pronunciation,articulation
Proprietor,restaurateur
Provably,demonstrably
Provisional,probationary
Provisions,commissariat
Proxies,placeholders
Psychedelic drug,hallucinogen
Public speaker,elocutionist
Pugnacity,belligerence
Pulling strings,manipulating
Punishment,chastisement
,imprisonment
Pure mathematics,trigonometry
Put under,anaesthetise
Puts under,anesthetizes
Quibblers,pettifoggers
Quickening,accelerating
Quietness,tranquillity
Racehorse,thoroughbred
Rainproof,waterproofed
Raised,overproduced
Raises,overproduces
Rang,reverberated
Rapturously,ecstatically
Rational,intellectual
Rattlesnakes,diamondbacks
Re-formation,regeneration
Readable,decipherable
Reallocates,reapportions
Reapportioning,reallocating
Reassessing,reevaluating
Reassigning,transferring
Rebellions,insurgencies
Rebuilds,reconstructs
Rebuking formally,reprimanding
Recalling,recollecting
Reception,demodulation
Reclaiming,repossessing
Recollection,reminiscence
Reconstituted,restructured
Reconstitutes,restructures
Recording,chromatogram
Recovering,convalescent
,convalescing
,recuperating
Recovery,recuperation
Redness,inflammation
Redoing,refashioning
Reference,encyclopedia
Refilling,replenishing
Refining,complicating
Reformulating,redeveloping
Regardless,irrespective
Regrouping,reorganizing
Reinforced,strengthened
Rejection,proscription
Relaxed,decompressed
Relaxes,decompresses
Relief,ministration
Religious belief,christianity
Religious music,processional
Remembrance,recollection
Remunerating,recompensing
Rendering,interpreting
Renewing,regenerating
,revitalising
,revitalizing
Repeals,countermands
Replacement,substitution
Representative,spokesperson
Reproducing,photocopying
Reproof,admonishment
,reprehension
Repudiation,renunciation
Requirement,prerequisite
Research worker,experimenter
Researcher,investigator
Reserved,appropriated
Reserves,appropriates
Respondents,equivocators
Response,counterblast
Restoring,rejuvenating
Restructure,reconstitute
Retire,superannuate
Return,repatriation
Returning,boomeranging
Review,reassessment
Reviews,reappraisals
Reviling,vituperating
Revival,resurrection
Revived,resuscitated
Revives,resuscitates
Revolt,insurrection
Rewording,paraphrasing
Rich persons,billionaires
,millionaires
Ridding,disembodying
Ridiculous,preposterous
Rings,reverberates
Rite,circumcision
River horse,hippopotamus
Royal family,hohenzollern
Ruinous,catastrophic
Rump,hindquarters
Rural areas,countrysides
Salary,remuneration
Sausages,frankfurters
Scamps,rapscallions
Scathing,vituperative
School principal,headmistress
Schoolhouse,conservatory
Scouted,reconnoitred
Scouts,reconnoiters
,reconnoitres
Secluded,sequestrated
Secludes,sequestrates
Second sight,clairvoyance
Second-sighted,precognitive
Secret agents,provocateurs
Secretary,receptionist
Secretive,closemouthed
Security,recognisance
,recognizance
Sedative-hypnotic,tranquilizer
Seizure,confiscation
Self-seeker,carpetbagger
Sending,transmission
,transmitting
Sentimentalists,romanticists
Separately,individually
Serenade,divertimento
Sets free,enfranchises
Setters,typographers
Setting free,decolonising
,decolonizing
Settlement,colonisation
,colonization
Settling,homesteading
Sex appeal,desirability
Shared in something,participated
Shares in something,participates
Sharply,aggressively
Sherries,amontillados
Shirking,goldbricking
Short-handed,understaffed
Shortening,abbreviating
Showing no emotion,unblinkingly
Shrewdness,perspicacity
Shrieking,caterwauling
Shrinking,depopulating
Sickeningly,disgustingly
Siding,weatherboard
Silver perch,mademoiselle
Simultaneous,coincidental
Sissies,milquetoasts
Skeet,trapshooting
Skeptical,disbelieving
Skirted,circumvented
Skirting,sidestepping
Sleepwalker,somnambulist
Sleepwalking,somnambulism
Sleepwear,nightclothes
Slide,snowboarding
Slope,mountainside
Slowing,decelerating
,deceleration
Small boats,cockleshells
Snakes,constrictors
Snuffed out,extinguished
Snuffs out,extinguishes
Sociably,gregariously
Social organization,patriarchate
Social process,assimilation
Social science,anthropology
Society,civilization
Solve problems,troubleshoot
Somnambulism,sleepwalking
Somnambulists,sleepwalkers
Sorcerers,necromancers
Source,fountainhead
Sparkled,scintillated
Sparkles,scintillates
Specially,particularly
Speedup,acceleration
Spent,overwintered
Spoiling,adulterating
Spreads,metastasises
,metastasizes
Squarely,forthrightly
Squatters,homesteaders
Squeezable,compressible
Stage dancing,choreography
Stairway,companionway
Stamp collectors,philatelists
Stamping,pigeonholing
Starting,recommencing
Sticky,mucilaginous
Stillbirths,miscarriages
Stirrers,scaremongers
Stone fruits,elderberries
Storage batteries,accumulators
Storms,northeasters
Straggling,sidetracking
Strained,overextended
Streams,watercourses
Street urchins,guttersnipes
Strings together,agglutinates
Strips,fingerboards
Strung together,agglutinated
Stubborn,unregenerate
Subbing,substituting
Subordinates,subsidiaries
Subserviently,obsequiously
Subsidiaries,subordinates
Substantially,considerably
Subtropic,semitropical
Subverting,overthrowing
Summarize,recapitulate
Supplanting,displacement
Supplement,appurtenance
Support,substructure
Supporters,protagonists
Supporting,underpinning
Supposed,hypothesised
,hypothesized
Supposes,hypothesises
,hypothesizes
Surgical incisions,laparotomies
Surpassing,transcendent
Surrendering,capitulating
Surviving,freewheeling
Sweat,perspiration
Sweetening,sugarcoating
Swelled,vainglorious
Syllables,penultimates
Symbolizing,representing
Synthetic resin,polyethylene
Systematically,consistently
Taking account,appreciating
Taking advantage,capitalizing
Taking away,obliterating
Tattletale,blabbermouth
Taverns,rathskellers
Teaching aids,audiovisuals
Telephone exchanges,switchboards
Television reporter,anchorperson
Telling,rhapsodising
,rhapsodizing
Tenacity,perseverance
Tenures,incumbencies
,presidencies
Terminology,nomenclature
Theology,hermeneutics
Thoroughly,exhaustively
Thoughtlessly,unthinkingly
Threatening,jeopardising
,jeopardizing
Thrilling,electrifying
Throttled,strangulated
Throttles,strangulates
Thunder lizard,brontosaurus
Thundercloud,cumulonimbus
Thunderous,earsplitting
Tide rip,crosscurrent
Tidied up,housecleaned
Tiling,tessellating
Time of life,bachelorhood
Timers,chronographs
Toreadors,bullfighters
Totalitarianism,dictatorship
Totalling,outnumbering
Tourist,holidaymaker
Tousling,dishevelling
Transcendental,otherworldly
Transmissible,communicable
Trays,cheeseboards
Treatise,dissertation
Triennial,tercentenary
Troubles,difficulties
Troy units,pennyweights
Trucks,transporters
True bacteria,streptococci
Twin bill,doubleheader
Two-channel,stereophonic
Two-faced,ambidextrous
Ubiquity,omnipresence
Unachievable,unattainable
Unattainable,unachievable
Unbent,straightened
Unchallenged,unquestioned
Uncomplimentary,unflattering
Understandable,intelligible
Understanding,appreciation
Unenviable,embarrassing
Unexpectedly,accidentally
Unifying,amalgamating
Unique,unparalleled
Uniting,amalgamation
Universal,cosmopolitan
Unlicensed,unaccredited
Unmentionable,undergarment
Unobtrusive,unnoticeable
Unquestioned,unchallenged
Unreliably,unfaithfully
Unrelieved,undiminished
Unrest,fermentation
Unshakably,determinedly
Unskilled persons,incompetents
Untenable,indefensible
Unthinkably,unimaginably
Unthinking,unreflective
Untimely,unseasonable
Untouched,uninfluenced
Unwelcome guests,gatecrashers
Unwieldy,unmanageable
Upholding,perpetuating
Upraising,resurrecting
Urban area,municipality
Using,exploitation
Usurers,moneylenders
Utterance,vocalization
Vaginal birth,childbearing
Vagrants,beachcombers
Varieties,miscellanies
Variety meat,chitterlings
Vengefully,vindictively
Verb,intransitive
Verification,confirmation
Verifying,confirmatory
Vicinity,neighborhood
Violation,infringement
,misdemeanour
Voice,vocalisation
Vomited,regurgitated
Vomits,regurgitates
Voyages,spaceflights
Vulgarising,popularising
,popularizing
Walked about,perambulated
Walks about,perambulates
Washerwoman,laundrywoman
Wasteful,uneconomical
Watching,invigilating
Water moccasins,cottonmouths
Water sport,surfboarding
Weakening,debilitation
Wear and tear,depreciation
Web,entanglement
Wedges,ploughshares
Weighing,deliberation
Weight,counterpoise
Whales,heavyweights
Wheedling,ingratiation
Whisker,hairsbreadth
Wide,encompassing
Wilfully obstinate,contumacious
Within the skull,intracranial
Within the womb,intrauterine
Without respect,irreverently
Without warmth,impersonally
Wonderfully,marvellously
,terrifically
Woodworker,cabinetmaker
World traveler,globetrotter
Worldly-wise person,sophisticate
Worsened,deteriorated
,retrogressed
Worsening,retrograding
Worsens,deteriorates
,retrogresses
Writing down,transcribing
Writing system,hieroglyphic
Wrongful conducts,malpractices
X-ray machines,fluoroscopes
Years,twelvemonths
Abbreviated,foreshortened
About,approximately
Abundantly,extravagantly
Academic degree,baccalaureate
Accompanying,corresponding
Acculturation,socialisation
,socialization
Accumulated,conglomerated
Accumulates,conglomerates
Accusation,recrimination
Accusing,incriminating
,recriminating
Acquainting,familiarising
,familiarizing
Acrobat,contortionist
Act of deceiving,dissimulation
Active,participating
Adjustment,accommodation
,synchronising
Administrators,commissioners
Admission,matriculation
Admitting,acknowledging
Adrift,directionless
Adumbration,foreshadowing
After the fact,retroactively
Against your will,involuntarily
Airing,dissemination
Alarm,consternation
Alas,unfortunately
All similarly,homogeneously
Allocation,apportionment
Amazingly,astonishingly
Amusement,entertainment
Ancestors,primogenitors
Annihilation,extermination
Anniversaries,bicentenaries
,bicentennials
Anniversary,tercentennial
Announcers,sportscasters
Antagonising,counteracting
Anti-inflammatory,dexamethasone
Anticipate,prognosticate
Apologising,rationalising
,rationalizing
Appearance,manifestation
Apprehension,understanding
Appurtenance,paraphernalia
Arguing,expostulating
Army officer,quartermaster
Arrogance,condescension
Art exhibition,retrospective
As a formality,perfunctorily
As such,intrinsically
At breakneck speed,precipitately
Attendee,conventioneer
Attested,authenticated
Autocratically,magisterially
Automation,mechanisation
,mechanization
Auxiliary,supplementary
Availability,accessibility
Baby doctor,paediatrician
Baby doctors,pediatricians
Backlashes,repercussions
Bad hats,troublemakers
Baffling,problematical
Barbiturate,phenobarbital
Basically,fundamentally
Behavior,swashbuckling
Believers,numerologists
Bewilderment,mystification
Bird watcher,ornithologist
Birth,reincarnation
Blackleg,strikebreaker
Blackmailers,extortionists
Blame,incrimination
Bleeders,haemophiliacs
Blending,intermingling
Blessedness,beatification
Blood kinship,consanguinity
Blue-green algae,cyanobacteria
Bodybuilding,weightlifting
Boost,encouragement
Booths,confessionals
Breaching,transgressing
Breaking apart,disassembling
Brilliantly colored,tortoiseshell
Brooding,contemplative
Calculation,extrapolation
Calls back,decommissions
Calmed,tranquillised
Calming,tranquilizing
Calms,tranquillises
Candy store,confectionery
Captivity,incarceration
Cat burglars,housebreakers
Ceasing,discontinuing
Censure,animadversion
Chagrin,mortification
Chain,concatenation
Challenge,confrontation
Change of state,nullification
Change radically,revolutionize
Changed by reversal,metamorphosed
Changes by reversal,metamorphoses
Chemical phenomenon,crystallizing
Circulating,disseminating
Classmates,schoolfellows
Clerics,ecclesiastics
Clumsy person,butterfingers
Clustering,agglomerating
Cnidarians,coelenterates
Cocksure,overconfident
Cognitive state,consciousness
,preoccupation
Cold-eyed,dispassionate
Coliseums,amphitheaters
,amphitheatres
Combining,consolidation
Coming close,approximating
Coming into being,materialising
,materializing
Commanded,requisitioned
Commander in chief,generalissimo
Communicable,transmissible
,transmittable
Compactness,concentration
Compass point,northeastward
,northwestward
,southeastward
,southwestward
Compensation,reimbursement
Competitors,semifinalists
Compiler,lexicographer
Compiling,anthologising
,anthologizing
Complex,hydrochloride
Complimented,congratulated
Compliments,congratulates
Compounding,interspersion
Compressors,superchargers
Concomitant,accompaniment
Condescendingly,patronisingly
,patronizingly
Configuration,constellation
Confirmed,substantiated
Confirms,substantiates
Confusingly,bewilderingly
Congratulating,complimenting
Connection,communication
Considerably,substantially
Considering,premeditating
Consolidation,incorporation
Constellation,configuration
Constitution,establishment
Contraceptives,preventatives
Conversion,afforestation
Converting,proselytising
,proselytizing
Cooling,refrigerating
,refrigeration
Cooperating,collaborating
Coquettishly,flirtatiously
Corny,platitudinous
Correction,rectification
Corroboration,documentation
Coughing out,expectorating
Countless,multitudinous
Credit,commemoration
Culpably,reprehensibly
Curiously,inquisitively
Customers,policyholders
Daredevils,swashbucklers
Data-based,observational
Debate,argumentation
Decision maker,administrator
Decoder,cryptographer
Decoration,ornamentation
Defensive structure,fortification
Deliberately,intentionally
Delight,schadenfreude
Delirious,hallucinating
Demanding,necessitating
Demoralising,disheartening
Deposit,sedimentation
Deprived,disadvantaged
,disfranchised
Deprives,disfranchises
Depriving,dispossessing
,expropriating
Derivatives,differentials
Derogation,disparagement
Detachment,disengagement
Dictum,pronouncement
Dietitians,nutritionists
Diffusing,circularising
,circularizing
Dillydally,procrastinate
Disables,incapacitates
Disbelievingly,incredulously
Discomfort,inconvenience
Discoveries,breakthroughs
Dishonourably,disgracefully
Disillusioning,disenchanting
Disinfectant,antimicrobial
Disjuncture,disconnection
Disobedience,noncompliance
Disowning,disinheriting
Disputants,hairsplitters
Distinction,hairsplitting
Distinguish,differentiate
Divorced,disassociated
Divorces,disassociates
Documentation,certification
,corroboration
Double refraction,birefringence
Drawing,draftsmanship
Dreamy,woolgathering
Dumbfounded,flabbergasted
,thunderstruck
Earth science,palaeontology
Eating human flesh,cannibalising
,cannibalizing
Echo,reverberation
Echoic,onomatopoetic
Eclipsing,overshadowing
Economic process,globalisation
,globalization
Education,enlightenment
Effectively,efficaciously
Efficiently,expeditiously
Egotists,megalomaniacs
Elaboration,amplification
Electronic device,defibrillator
Eleemosynary,philanthropic
Elementary,uncomplicated
,unproblematic
Emission,radioactivity
Employment,telecommuting
Empowerment,authorisation
Engineers,technologists
Enlarged,hypertrophied
Enrolling,matriculating
Equivocating,prevaricating
Erasing,demagnetizing
Erratically,unpredictably
Essential,indispensable
Estimate,approximation
Excellently,magnificently
Excess,supernumerary
Exclude,excommunicate
Executing,accomplishing
Exhaustive,thoroughgoing
Explainable,interpretable
Explanation,justification
Expressways,superhighways
Extricated,disencumbered
Extricating,disentangling
Fabricating,manufacturing
Fabulously,fantastically
Facades,frontispieces
Fact-finding,investigative
,investigatory
Fairness,sportsmanship
Faithlessly,treacherously
Fallacy,pseudoscience
Farmed out,subcontracted
Fastidiously,painstakingly
Fearfulness,pusillanimity
Fecundation,fertilisation
,fertilization
Fields,battlegrounds
Finding,determination
Fire,conflagration
Fish stew,bouillabaisse
Flatly,categorically
Flip,somersaulting
Flower,chrysanthemum
,inflorescence
Flowering plant,monocotyledon
Fluid mechanics,hydrodynamics
Focusing,concentrating
Food shops,delicatessens
Foreign policy,nonaggression
Forethought,premeditation
Forever,everlastingly
Forged,counterfeited
Forgetful persons,scatterbrains
Fortifying,strengthening
Fortune,circumstances
Fouling,contaminating
Frothiness,effervescence
Furtive,surreptitious
Generalizing,extrapolating
Genuinely,authentically
Geologists,geophysicists
Geophysicists,seismologists
Geriatrician,gerontologist
Germicides,disinfectants
Gerontologists,geriatricians
Gestate,conceptualise
,conceptualize
Giving suck,breastfeeding
Giving up,relinquishing
Glamorizing,romanticising
,romanticizing
Glandular fever,mononucleosis
Glinting,scintillating
Glitter,scintillation
Glutting,overindulging
Gorgeously,resplendently
Gossiper,scandalmonger
Gossipers,rumourmongers
Grant,subsidisation
,subsidization
Grasping,comprehending
Hand and glove,cooperatively
Handicapped persons,quadriplegics
Handwriting experts,graphologists
Hankies,handkerchiefs
Health professional,electrologist
Heart specialists,cardiologists
Heartbroken,brokenhearted
Helpless,incapacitated
Hesitation,indisposition
Hodgepodges,gallimaufries
Holier-than-thou,sanctimonious
Honour,glorification
Horse races,steeplechases
Hostilely,belligerently
Hustlers,streetwalkers
Hybridizing,crossbreeding
,interbreeding
Hypertrophy,elephantiasis
Hypocrites,dissimulators
Iceboxes,refrigerators
Ill-formed,ungrammatical
Illuminating,crystallising
Illusory perception,hallucination
Image,visualisation
,visualization
Immortalising,memorialising
,memorializing
Imposition,regimentation
Impossible,inconceivable
Imprisoning,incarcerating
Improvising,extemporising
,extemporizing
Impudently,impertinently
Inability,insensitivity
Inadequacy,insufficiency
Incompatibility,inconsistency
Increasingly,progressively
Indefatigably,inexhaustibly
Indefiniteness,indeterminacy
Indisputable,incontestable
Industrial process,fractionation
Ineffably,indescribably
Inexhaustibly,indefatigably
Infantile paralysis,poliomyelitis
Influencing,prepossessing
Inheritance,primogeniture
Innate,unconditioned
Inns,caravansaries
Inquiry,investigation
Inquisitors,interrogators
Instead,alternatively
Integrating,desegregating
,desegregation
,incorporating
Interaction,reciprocation
Interpreted,deconstructed
Invitingly,tantalizingly
Involuntariness,unwillingness
Involvement,participation
Irredeemable,irreclaimable
Jerkily,spasmodically
Jingoistic,nationalistic
Jurisdiction,archbishopric
Killing,electrocuting
Killing off,exterminating
Knew apart,discriminated
Knows apart,discriminates
Lacking in boldness,unadventurous
Landing,undershooting
Landmasses,subcontinents
Languid,lackadaisical
Laying over,superimposing
Learned,knowledgeable
Leaving,disappearance
Leaving behind,outdistancing
Leftists,collectivists
Legal ouster,dispossession
Legal philosophy,jurisprudence
Legalise,decriminalize
Legalize,decriminalise
Letter writer,correspondent
Liars,prevaricators
Limited,circumscribed
Limits,circumscribes
Linguistic process,agglutination
Listeners,eavesdroppers
Listening,eavesdropping
Looking into,investigating
Mainframe,supercomputer
Making poor,impoverishing
Mandate,authorization
Map makers,cartographers
Marking,commemorating
Mauls,sledgehammers
Meaning,signification
Medical scientists,immunologists
,toxicologists
Meeting,foregathering
Memorably,unforgettably
Menacingly,threateningly
Mental hygiene,psychotherapy
Merrymaking,jollification
Mine run,unexceptional
Minstrels,interlocutors
Misconstrue,misunderstand
Misconstrued,misunderstood
Misfortunes,misadventures
Mistaken,misidentified
Mistakes,misidentifies
Misunderstanding,misconceiving
,misconstruing
Misunderstands,misapprehends
Mixed,miscellaneous
Money,appropriation
Morality,righteousness
Moving vans,pantechnicons
Murdering,assassinating
Musical arrangement,orchestration
Muskets,blunderbusses
Mysteriously,enigmatically
Naughtily,mischievously
Negating,contradicting
Nightmarish,bloodcurdling
Noel,christmastide
,christmastime
Nondescript,characterless
Nose jobs,rhinoplasties
Not correspondent,unconformable
Not naive,sophisticated
Numeral,antilogarithm
Objection,expostulation
Obnoxiously,objectionably
Officials,functionaries
On your own,independently
Opined,editorialised
,editorialized
Opines,editorialises
,editorializes
Opinion,preconception
Opposition,orthogonality
Organelle,mitochondrion
Organizing,masterminding
,orchestrating
Ornateness,magniloquence
Outdoing,outperforming
Outdoor games,shuffleboards
Outweighed,preponderated
Outweighing,overbalancing
Outweighs,preponderates
Over-the-hill,superannuated
Over-the-top,extraordinary
Overmuch,overabundance
Overrated,overestimated
Overrates,overestimates
Oversaw,superintended
Painfully,distressingly
Painstaking,conscientious
Pampering,mollycoddling
Parodists,caricaturists
Passing along,communicating
Pathologist,diagnostician
Patronising,condescending
Peak,efflorescence
Performance,improvisation
Performing  ritually,administering
Personality disorder,maladjustment
Pertinence,applicability
Piebald,multicoloured
Pistol,semiautomatic
Pity,commiseration
,compassionate
Pompous,grandiloquent
Poor-spirited,pusillanimous
Potency,effectiveness
Practices,consultancies
Prams,perambulators
Precognition,foreknowledge
Preconception,prepossession
Predisposition,sensitisation
,sensitization
Prenatal diagnosis,amniocentesis
Preponderantly,predominantly
Preschools,kindergartens
Presentation,demonstration
Presenting,demonstrating
Preset,predetermined
Pressurising,supercharging
Prevailing,predominating
Princesses,archduchesses
Priority processing,foregrounding
Processing,vulcanisation
,vulcanization
Procrastinating,dillydallying
Procreation,miscegenation
Professionals,practitioners
Prominently,conspicuously
Promotion,advertisement
Pronoun,demonstrative
Prophylactic device,contraceptive
Proposition,ratiocination
Proprietors,restaurateurs
Prudishly,puritanically
Psychedelic drugs,hallucinogens
Psychosis,schizophrenia
Psychotic person,schizophrenic
Public speakers,elocutionists
Publishing,serialisation
,serialization
Puking,regurgitation
Puts under,anaesthetises
Putting under,anesthetizing
Quadrilateral,parallelogram
Quenching,extinguishing
Questioning,interrogatory
Racehorses,thoroughbreds
Radical,revolutionary
Rainstorm,thundershower
Raising,overproducing
Realization,actualisation
Reallocated,reapportioned
Rebuilt,reconstructed
Reconciliation,rapprochement
Reconstituting,restructuring
Recovery,convalescence
Reference,encyclopaedia
,retrospection
Refilling,replenishment
Reflection,contemplation
Refreshed,reinvigorated
Reiteration,reduplication
Relief,decompressing
,decompression
Removal of trees,deforestation
Renovation,redevelopment
Repealed,countermanded
Replacement,transposition
Representation,dramatisation
,dramatization
Representative,congresswoman
Representatives,spokespersons
Research workers,experimenters
Researchers,investigators
Reserving,appropriating
Resolving,factorisation
,factorization
Resonant,reverberating
Responses,counterblasts
Restructured,reconstituted
Restructures,reconstitutes
Retires,superannuates
Revival,resuscitation
Reviving,resuscitating
Rewrite,transliterate
Rich person,millionairess
Rites,circumcisions
Sadism,sadomasochism
Sapient,perspicacious
Scarily,frighteningly
Scatty,rattlebrained
Schmooze,confabulation
Schoolhouse,conservatoire
Scouted,reconnoitered
Scouting,reconnoitring
Sealing,waterproofing
Secluding,sequestrating
Secret societies,freemasonries
Secretaries,receptionists
Sedative-hypnotic,tranquilliser
Self-examination,introspection
Self-examining,introspective
Selfishly,egotistically
Selling,merchandising
Sentence,interrogation
,interrogative
Separated,distinguished
Separates,distinguishes
Setting free,enfranchising
Shame,embarrassment
Shamefully,discreditably
,dishonourably
,ignominiously
Shift,transmutation
Silver perches,mademoiselles
Size,circumference
Skin doctor,dermatologist
Skirting,circumventing
Sleepwalkers,somnambulists
Slopes,mountainsides
Slyly and secretly,underhandedly
Social control,acculturation
,normalisation
,normalization
,privatisation
,privatization
Social systems,meritocracies
Solves problems,troubleshoots
Sources,fountainheads
Specify,particularise
,particularize
Spending,overwintering
Spitting,expectoration
Spreading,metastasising
,metastasizing
Stain,discoloration
Stairways,companionways
State-controlled,collectivised
,collectivized
Strained abnormally,overstretched
Straining,overextending
Strains abnormally,overstretches
Stringing together,agglutinating
Stroll,perambulation
Stunningly,spectacularly
Submissively,deferentially
Subversive,revolutionist
Suitably,appropriately
Summarized,recapitulated
Summarizes,recapitulates
Supports,substructures
Supposing,hypothesising
,hypothesizing
Taint,contamination
Taking apart,dismemberment
Tattletales,blabbermouths
Television reporters,anchorpersons
Temporal relation,synchronicity
,synchronizing
Throttling,strangulating
,strangulation
Tide rips,crosscurrents
Tidying up,housecleaning
Timeserving,opportunistic
Tireless,indefatigable
Tough-minded,unsentimental
Tourists,holidaymakers
Training,housebreaking
Transaction,commercialism
Transcendental,preternatural
Trigonometry,triangulation
True bacteria,lactobacillus
,streptococcus
Turgidly,bombastically
Twin bills,doubleheaders
Tyrannic,authoritarian
Ultraconservatives,reactionaries
Unabashed,unembarrassed
Unaccountable,unexplainable
Unambiguously,unequivocally
Unbending,straightening
Undergarment,unmentionable
Understanding,comprehension
Undistinguished,insignificant
Unequivocally,unambiguously
Unflappable,imperturbable
Unforeseen,unanticipated
Uninstructed,unenlightened
Union,confederation
Unjustifiable,insupportable
,unwarrantable
Unlikeness,dissimilitude
Unmercifully,remorselessly
Unplugging,disconnecting
Unquestionably,unimpeachably
Unsatisfying,disappointing
Unspeakable,indescribable
Unthinkingly,thoughtlessly
Unwarranted,unjustifiable
Unwittingly,inadvertently
Unworkable,impracticable
Upsetting,disconcerting
Using,victimisation
,victimization
Value,underestimate
Vector algebra,decomposition
Verbs,intransitives
Verifying,corroborative
,corroboratory
Vertical,perpendicular
Very funny,sidesplitting
Vicinity,neighbourhood
Victim,laughingstock
Vomiting,regurgitating
Walking about,perambulating
Weights,counterpoises
Whiskers,hairsbreadths
Wisdom,statesmanship
Witches,enchantresses
Withdrawal,disinvestment
Without any excuse,unjustifiably
Without awareness,unconsciously
Without energy,lethargically
Wonderingly,questioningly
Woodworkers,cabinetmakers
Workshops,bookbinderies
World travelers,globetrotters
Worldly-minded,materialistic
Worldly-wise persons,sophisticates
Worsening,deteriorating
,retrogressing
Writing systems,hieroglyphics
Written text,transcription
Wrongful conduct,falsification
,transgression
Abbreviating,foreshortening
Abstractedly,absentmindedly
Academic degrees,baccalaureates
Accumulating,conglomerating
Achievement,accomplishment
Acrobats,contortionists
Advice,recommendation
Agonizingly,excruciatingly
Altruist,philanthropist
Anniversaries,tercentennials
Antibody,immunoglobulin
Anticipated,prognosticated
Anticipates,prognosticates
Anxiously,apprehensively
Appearance of truth,verisimilitude
Army officers,quartermasters
Attendees,conventioneers
Baby doctors,paediatricians
Balancing,reconciliation
Ballyhoo artist,sensationalist
Beyond recognition,unrecognizably
Bird watchers,ornithologists
Blacklegs,strikebreakers
Blameless,irreproachable
Blamelessly,irreproachably
Blood-related,consanguineous
Bourgeois,businessperson
Breeches,knickerbockers
Brilliantly coloreds,tortoiseshells
Bumbling,butterfingered
Butchery,slaughterhouse
Called back,decommissioned
Calming,tranquillising
Campaigning,electioneering
Career,specialisation
Carelessness,nonperformance
Carrying out,implementation
Categorisation,classification
Censures,animadversions
Certitude,overconfidence
Change of state,beautification
,specialization
Changed radically,revolutionized
Changes radically,revolutionizes
Changing by reversal,metamorphosing
Character printer,teletypewriter
City in Turkey,constantinople
Clarification,disambiguation
Classification,categorisation
,categorization
Clearly,understandably
Climb,mountaineering
Clothing stores,haberdasheries
Colloquial,conversational
Commanding,requisitioning
Compensate,counterbalance
Compilers,lexicographers
Complexes,hydrochlorides
Complimenting,congratulating
Condemnation,disapprobation
Confirmation,substantiation
Confuse,discombobulate
Confusion,disorientation
Consistently,systematically
Consolidation,centralisation
,centralization
Control system,servomechanism
Correspondent,newspaperwoman
Cortisol,hydrocortisone
Counteraction,neutralisation
Curing,solidification
Deadpan,expressionless
Decision makers,administrators
Decoders,cryptographers
Decomposition,disintegration
Depression,demoralisation
Deprive,disenfranchise
Deprived,disestablished
Deprives,disestablishes
Depriving,disfranchising
Derision,stultification
Destiny,predestination
Digital computer,multiprocessor
Dillydallied,procrastinated
Dillydallies,procrastinates
Disabling,incapacitating
Disenchanting,disillusioning
Disillusion,disenchantment
Dismay,discouragement
Disorganisation,disarrangement
Disposal,administration
Disproof,counterexample
Distinguished,differentiated
Distinguishes,differentiates
Divorcing,disassociating
Dizzy,featherbrained
Domination,monopolisation
,monopolization
Doorman,commissionaire
Duty,responsibility
Economic aids,philanthropies
Edification,sophistication
Elbow grease,supererogation
Electronic devices,defibrillators
Elimination,simplification
Elite,intelligentsia
Embezzle,misappropriate
Embezzlement,misapplication
Enormously,astronomically
Estimate,capitalisation
,capitalization
Evidence,identification
Exaggeratedly,hyperbolically
Excess,supererogatory
Excluded,excommunicated
Excludes,excommunicates
Exorbitant,unconscionable
Exposition,philosophizing
Extricating,disencumbering
Farming out,subcontracting
Filming,cinematography
Financial condition,impoverishment
First-class mail,correspondence
Flighty,scatterbrained
Flowering plants,monocotyledons
Flowers,chrysanthemums
Foibles,idiosyncrasies
Following,undermentioned
Forging,counterfeiting
Free-thinking,latitudinarian
Generation,contemporaries
Geriatricians,gerontologists
Gestated,conceptualised
,conceptualized
Gestates,conceptualises
,conceptualizes
Glandular cancer,adenocarcinoma
Glandular disorder,hypothyroidism
Gossipers,scandalmongers
Gratefully,appreciatively
Group discussion,teleconference
Guardedly,conservatively
Health professionals,electrologists
Heart disease,cardiomyopathy
Hesitation,disinclination
Honorableness,respectability
Huge,brobdingnagian
Ill will,aggressiveness
Ill-fed,undernourished
Illicitly,illegitimately
Induction,generalization
Integral,constitutional
Intelligible,understandable
Interpreting,deconstructing
Irresistibly,overwhelmingly
Knowing apart,discriminating
Legalised,decriminalized
Legalises,decriminalizes
Legalized,decriminalised
Legalizes,decriminalises
Letdown,disappointment
Letter writers,correspondents
Limitation,quantification
Limiting,circumscribing
Longing,discontentment
Low-level formatting,initialisation
,initialization
Magisterially,autocratically
Mainframes,supercomputers
Major tranquilizer,chlorpromazine
Malignant tumor,retinoblastoma
Manufacturing,prefabrication
Martinet,disciplinarian
Mathematical process,exponentiation
Medical care,defibrillation
Medical scientist,epidemiologist
Mental disturbance,psychoneurosis
Metamorphosed,transmogrified
Metamorphoses,transmogrifies
Misconstrues,misunderstands
Mistaking,misidentifying
Misunderstood,misapprehended
Mobilization,militarisation
,militarization
Mutually beneficial,interdependent
Not easily destroyed,indestructible
Numerals,antilogarithms
Offhand,extemporaneous
Opining,editorialising
,editorializing
Opposition,strikebreaking
Ornateness,grandiloquence
Otherworldly,transcendental
Overdid,oversimplified
Overdoes,oversimplifies
Overmuch,superabundance
Overrating,overestimating
Overriding,preponderating
Overseeing,superintending
Overseer,superintendent
Overvaluation,overestimation
Pathologists,diagnosticians
Periphrasis,circumlocution
Periphrastic,circumlocutory
Personalised,individualised
,individualized
Pinkeye,conjunctivitis
Pistols,semiautomatics
Predictor,prognosticator
Preschooler,kindergartener
Pronouns,demonstratives
Propagation,multiplication
Prophylactic devices,contraceptives
Psychological state,disassociation
Putting under,anaesthetising
Quadrilaterals,parallelograms
Ragamuffin,tatterdemalion
Rainstorms,thundershowers
Reallocating,reapportioning
Rebirth,metempsychosis
Rebuilding,reconstructing
Reconstructive,rehabilitative
Reflection,thoughtfulness
Religious ceremony,sanctification
Rendering,interpretation
Repealing,countermanding
Resister,obstructionist
Responsibility,accountability
Restoration,gentrification
,rehabilitation
Restructuring,reconstituting
Resurgence,revitalisation
,revitalization
,revivification
Retiring,superannuating
Rewrites,transliterates
Rewritten,transliterated
Ridiculously,preposterously
Romanticist,sentimentalist
Rudely,discourteously
Said,aforementioned
School principals,headmistresses
Schoolhouses,conservatoires
,conservatories
Scornfully,contemptuously
Scouting,reconnoitering
Selflessly,altruistically
Separating,distinguishing
Shakeup,reorganisation
,reorganization
Shift,transformation
Showily,ostentatiously
Sick person,valetudinarian
Skin doctors,dermatologists
Small businessman,concessionaire
Social control,demobilisation
,demobilization
,discrimination
Social scientist,anthropologist
Solved problems,troubleshooted
Specified,particularised
,particularized
Specifies,particularises
,particularizes
Speech act,congratulation
Spokesperson,representative
Stain,discolouration
Sterilization,pasteurisation
,pasteurization
Stock,infrastructure
Straining abnormally,overstretching
Subversives,revolutionists
Sum total,conglomeration
Summarizing,recapitulating
Susceptibility,predisposition
Teaching,indoctrination
Triennials,tercentenaries
Twisted,misrepresented
Unreadable,indecipherable
,undecipherable
Unsubstantiated,uncorroborated
Validation,authentication
Valued,underestimated
Values,underestimates
Verifying,substantiating
Victims,laughingstocks
Wine bottle,nebuchadnezzar
Wireless telegraphy,radiotelegraph
Without reserve,wholeheartedly
World view,weltanschauung
Wrongful conducts,transgressions
Yellow-bellied,chickenhearted
Adaption,acclimatisation
,acclimatization
Adulterous,extracurricular
Anticipating,prognosticating
Appearance,materialisation
,materialization
Calling back,decommissioning
Cameraman,cinematographer
Candy stores,confectioneries
Certification,enfranchisement
Changing radically,revolutionizing
Chemical phenomenon,crystallisation
,crystallization
Clapboard,weatherboarding
Compensated,counterbalanced
Compensates,counterbalances
Confused,discombobulated
Confuses,discombobulates
Controlled substance,methamphetamine
Damages,indemnification
Defiance,insubordination
Delay,procrastination
Deprived,disenfranchised
Deprives,disenfranchises
Depriving,disestablishing
Detective,plainclothesman
Dictatorship,totalitarianism
Dillydallying,procrastinating
Disarrangement,disorganisation
,disorganization
Discontent,dissatisfaction
Disenchantment,disillusionment
Distinction,differentiation
Distinguishing,differentiating
Doodad,whatchamacallit
Embezzled,misappropriated
Embezzles,misappropriates
Environmentalist,conservationist
Excluding,excommunicating
Experience,familiarisation
,familiarization
Explosive compound,trinitrotoluene
Eye doctor,ophthalmologist
Foolish woman,flibbertigibbet
Foreign policy,noninterference
,nonintervention
Foul,unsportsmanlike
Free from ambiguity,straightforward
Geological process,desertification
Gestating,conceptualising
,conceptualizing
Glandular disease,hyperthyroidism
Grower,agriculturalist
However,notwithstanding
Inability,incomprehension
Inconsistency,incompatibility
Inordinately,extraordinarily
Insignificant,undistinguished
Intestinal flu,gastroenteritis
Legalising,decriminalizing
Legalizing,decriminalising
Medical care,hospitalisation
,hospitalization
Metamorphosing,transmogrifying
Misinterpretation,misconstruction
Mistake,misapprehension
Misunderstanding,misapprehending
Modernity,contemporaneity
Musician,instrumentalist
Myopia,nearsightedness
Normalisation,standardisation
,standardization
Omen,prognostication
Over-the-counter,nonprescription
Overdoing,oversimplifying
Patronisingly,condescendingly
Performance,overachievement
Pityingly,compassionately
Polemically,controversially
Pomposity,pretentiousness
Praise,congratulations
Rebel,insurrectionist
Rewriting,transliterating
Rich persons,millionairesses
Rustic,unsophisticated
Scientific research,experimentation
Scrupulously,conscientiously
Secrecy,confidentiality
Self-righteously,sanctimoniously
Sneakily,surreptitiously
Social control,nationalisation
,nationalization
Solving problems,troubleshooting
Specifying,particularising
,particularizing
Systematisation,rationalisation
Tersely,telegraphically
Thoughtlessness,inconsideration
Throughout the world,internationally
Translucent,semitransparent
Transmission,telephotography
Uncorroborated,unsubstantiated
Unflattering,uncomplimentary
Unsuitably,inappropriately
Untangling,disentanglement
Valuing,underestimating
Without any delay,instantaneously
Without bias,disinterestedly
Without interruption,uninterruptedly
