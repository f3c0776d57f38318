Abdominal,ab
About,re
Actinium,ac
Advertising,ad
Alaska,ak
Aluminum,al
Ante meridiem,am
Antimony,sb
Argon,ar
Atop,on
Autopsy,pm
Azimuth,az
Bachelor of Science,bs
Barium,ba
Be quiet,sh
Behold,lo
Belonging to,of
Belonging to me,my
Berkelium,bk
Bismuth,bi
Bromine,br
Calcium,ca
Californium,cf
Candle,cd
Carat,kt
Carbon monoxide,co
Cattle,ox
Centiliter,cl
Centimeter,cm
Cerium,ce
Cesium,cs
Chromium,cr
Computer memory unit,kb
Copper,cu
Crosstalk,xt
Curriculum vitae,cv
Dad,pa
Disc jockey,dj
Displaced person,dp
District attorney,da
Doctor of Divinity,dd
Doctor of Optometry,od
Dysprosium,dy
Edge tool,ax
Ego's partner,id
Einsteinium,es
Energy,ki
,qi
Equivalent,eq
Erbium,er
Europium,eu
Exclamation,oh
Exist,be
Exists,is
Former partner,ex
Forty,xl
Forty-nine,il
Four,iv
Fourth note,fa
Francium,fr
Frequency modulation,fm
General practitioner,gp
Germanium,ge
Gilbert,gi
Gold,au
Gram,gm
Greek letter,mu
,nu
,pi
,xi
Hafnium,hf
Hassium,hs
Headquarters,hq
Hello,hi
Hemoglobin,hb
Hertz,hz
Hesitant sound,um
Hesitation,uh
Hey,yo
Horsepower,hp
Hour,hr
Hundred and one,ci
Indefinite article,an
Information science,ip
Internet Explorer,ie
Iridium,ir
Iron,fe
Junior,jr
Junior varsity,jv
Kilocycle,kc
Kitchen police,kp
Knockout,ko
Krypton,kr
Laugh,ha
Lava,aa
Lawrencium,lr
Lead,pb
Leave,go
Letter,pe
Linear unit,en
Lithium,li
Located by,at
Luminous flux unit,lm
Luteinizing hormone,lh
Lutetium,lu
Maid,io
Manganese,mn
Medium frequency,mf
Megabit,mb
Megahertz,mc
Meitnerium,mt
Mendelevium,md
Mercury,hg
Metric linear unit,hm
,nm
Military policeman,mp
Milligram,mg
Millimeter,mm
Millivolt,mv
Minute,mo
Mister,mr
Movement,bm
Multiple sclerosis,ms
Mum,ma
Mutton quad,em
National Trust,nt
Near,by
Negative,no
Neodymium,nd
Neon,ne
Neptunium,np
New Jersey,nj
New York,ny
Nickel,ni
Ninety-nine,ic
Niobium,nb
Northwest,nw
Not down,up
Obstetrics,ob
Orifice,os
Otherwise,or
Ouch,ow
Palladium,pd
Pardon,eh
Perform,do
Personal computer,pc
Phonograph record,lp
Platinum,pt
Plutonium,pu
Polonium,po
Post exchange,px
Postscript,ps
Praseodymium,pr
Provided that,if
Radium,ra
Radon,rn
Ratio,iq
Recreational vehicle,rv
Releasing factor,rf
Rhesus factor,rh
Rhode Island,ri
Rubidium,rb
Ruthenium,ru
Samarium,sm
Santa's laugh,ho
Sarin,gb
Scandium,sc
Schutzstaffel,ss
Seaborgium,sg
Selenium,se
Seventh note,ti
Shanghai dialect,wu
Shot,bb
Sigh of relief,ah
Silicon,si
Silver,ag
Six,vi
Sixth note,la
Sixty,lx
Sodium,na
Soman,gd
Southwest,sw
Strontium,sr
Sturmabteilung,sa
Tabun,ga
Tantalum,ta
Technetium,tc
Television,tv
Tellurium,te
Terbium,tb
Texas,tx
Thallium,tl
That man,he
That thing,it
Therefore,so
Third note,mi
Thulium,tm
Tin,sn
Toward,to
Ultraviolet,uv
United Kingdom,uk
United Nations,un
Virginia,va
Weber,wb
West Virginia,wv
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
Acid,zen
Acquire,get
,win
Adage,saw
Address,url
Adenosine deaminase,ada
Adolescent,mod
Adult male,bey
,esq
,man
,sir
Affirmative,yea
,yes
Afghan monetary unit,pul
Agent,fed
Air-dried,dry
Aircraft landing,gca
Alert,eas
Allow,let
Also,too
Amount of money,sum
Amphibious assault,iwo
And not,nor
Anger,ira
,ire
Angular shape,zag
,zig
Animal product,lac
Annex,ell
Annoy,vex
Aortic aneurysm,aaa
Apply,use
Armored vehicle,apc
Arrest,nab
Articulator,lip
Artificial language,ido
Artillery,gun
Assail,sic
Associate degree,aas
Assume,don
Astern,aft
At present,now
Athletic facility,gym
Atmosphere,air
Atone,aby
Attempt,try
Automobile,car
Avoirdupois unit,ton
Away,off
Bachelor of Laws,llb
Badger,bug
Bang,bam
Barrel,tun
Base,bag
Bash,bop
Basin,cwm
Bath,tub
Beam,ray
Bean,soy
Beard,awn
Beer,ale
Belonging to him,his
Belonging to it,its
Belonging to us,our
Beverage,tea
Biddy,hen
Bill,nib
Black tie,tux
Blame,rap
Blare,din
Bleat,baa
Block,nog
Boat,ark
Body of water,bay
Bosom,tit
Boundary,rim
Bowel,gut
Bozo,cat
,guy
Bread,bap
Brother,pal
Brownie,elf
,imp
Buffer solution,pbs
Build,bod
Bull,cop
Bulletin board,bbs
Bump,jut
Bung,fee
Burn,tan
Business,job
Businessman,arb
Busyness,hum
By way of,via
Cackle,yak
Call,cry
Canister,tin
Card,wag
Cardinal,ane
Carpet,rug
Carve,hew
Cathode-ray tube,crt
Cattle,cow
Caustic,lye
Cavity,pit
Cease,end
Celestial latitude,dec
Censor,ban
Center,hub
Central,key
Central Time,cst
Cereal,oat
Champion,wiz
Chap,lad
Check,tab
Chest,pyx
Child,kid
China,prc
Chlorofluorocarbon,cfc
Choose,opt
Chuck,pat
Church bench,pew
Circular function,sec
City in Brazil,rio
City in Morocco,fes
,fez
City in Russia,ufa
Clairvoyance,esp
Clash,jar
Clay,mud
Closet,loo
Clothe,tog
Clue,cue
Coach,bus
Coenzyme,nad
Cognate,sib
Cognizance,ken
Coin,sou
Collect,due
Colloid,gel
,sol
Combine,mix
Command post,ghq
Committee formed,pac
Compete,vie
Complete blood count,cbc
Compose,pen
Condensation,dew
Confederate soldier,reb
Congressman,rep
Conical buoy,nun
Consecrate,vow
Consist,lie
Constellation,ara
Consume,eat
Consumer price index,cpi
Container,bin
,cup
Cooking pan,wok
Cooking utensil,pan
Coral reef,cay
Corporate executive,ceo
,cfo
Corvine bird,daw
Country in Novgorod,rus
Couple,duo
Court,woo
Creation,art
Crest,cap
Crib,cot
Crumb,bum
,git
Crystal,ice
Cubic centimeter,mil
Cult,fad
,obi
Cunning,sly
Curious,rum
Current unit,amp
Curse,hex
Cut down,mow
Cut of pork,ham
Cyberspace,net
Dance,jig
Dandy,fop
Dash,dah
Dawdle,lag
Deal,lot
Decade,ten
Deed,act
Defense,dod
Definite article,the
Defraud,con
Degree,spf
Deity,god
Delight,joy
Delve,dig
Demilitarized zone,dmz
Demure,coy
Department of Energy,doe
Department of State,dos
Design,aim
Dessert,pud
Deuce,two
Digit,toe
Digital audiotape,dat
Digital display,lcd
Dignitary,vip
Dike,dam
Discharge,arc
Disciple,tao
Discolor,dye
Dish,poi
Distant,yon
Distress signal,sos
Doctor of Laws,lld
Dodger,fox
Domestic dog,pug
Dominion,raj
Douse,dip
Draw,tow
Drink,sip
Drunk,sot
Dynasty,han
,wei
Earth-received time,ert
East northeast,ene
East southeast,ese
Eastern Time,est
Edge,hem
Edge tool,axe
Electrocardiogram,ecg
,ekg
Electroencephalogram,eeg
Electromagnetic unit,emu
Emulator,ape
Enemy,foe
Energy,chi
,vim
English dramatist,kyd
Enquire,ask
Entanglement,web
Epoch,era
Equality,par
Escape,lam
,run
Ethnic group,abo
Every one,all
Ex-serviceman,vet
Exclaim,aah
,ooh
Exclamation,oho
Executive agency,aec
,nsc
,omb
Executive department,hhs
,hud
Exhaust,sap
Exist,are
Existed,was
Explosive device,ied
Eye infection,sty
Eyeball,orb
Facsimile,fax
Fairy,fay
Family,kin
Fashion,way
Favorite,pet
Fawn,dun
Fear,awe
Federal Reserve,frs
Federal agency,cdc
,fda
,fha
Female sibling,sis
Festering,pus
Fill in,sub
Film,pic
Fish,eel
Five,fin
Flag,sag
Flip,sky
Floor cover,mat
Flop,dud
Flower,bud
Flutter,bat
Flying saucer,ufo
Fodder,hay
Fogginess,fug
Foot,pes
For each,per
For what reason,why
Fortify,arm
Free,rid
Frequently,oft
Fresh,new
Frozen,icy
Fuel-air explosive,fae
Fuss,ado
G-force,gee
Gall,irk
Game,biz
Ganoid,gar
Garland,lei
Garlic,ail
Gentile,goy
Geological time,eon
Gesticulate,nod
Gigabyte,gib
Ginger,pep
Girl,gal
Given,apt
Goblin,hob
Gonadotropin,fsh
Gossip,gab
Grade point average,gpa
Grain,rye
Grandmother,nan
Gray sea eagle,ern
Greek deity,ate
,eos
,nyx
Greenhorn,cub
Grippe,flu
Guided missile,abm
,sam
Hack,cab
Hairpiece,wig
Half dozen,six
Hallucinogen,lsd
Hand,paw
Hand tool,awl
Hands,men
Hankering,yen
Hazelnut,cob
Headdress,hat
Health insurance,hmo
Health professional,pcp
Heat,fry
Heated,het
Heel,cad
Helmsman,cox
Help,aid
Hemorrhagic fever,vhf
Herb,pia
Herb of grace,rue
Herd,gam
Hero,zep
Hint,jot
Hip to,hep
Hiss,boo
Historic period,age
Hockey player,orr
Hole,maw
Homer,kor
Hook,rob
Hooter,owl
Hovel,hut
However,but
Humor,mot
,wit
Husk,cod
,pod
Hustle,gyp
Hymenopterous insect,ant
,bee
Illumination unit,lux
Illustration,fig
Imaging,mri
Imbue,hue
Immunoglobulin G,igg
Impair,mar
Implement,oar
Imprison,jug
In favour of,for
In no way,not
In the past,ago
In what way,how
Increase,rev
Independent agency,cia
,epa
,fcc
,ftc
,gsa
,icc
,nrc
,nsf
,sba
,ssa
Informal term,vac
Information,gen
Initial offering,ipo
Insecticide,ddt
Intensive care unit,icu
Interface,gui
Intrauterine device,iud
Ironic,wry
Ischemia,tia
Jack,gob
,jak
Jerk,tug
Joke,gag
Jurisprudence,law
King,rex
Kiss of life,cpr
Kiss of peace,pax
Lair,den
Lamb,teg
Lance,gig
Large,big
Leader,pol
Legume,pea
Letter,eta
,khi
,phi
,rho
,tau
,waw
,wye
,zed
,zee
Light-emitting diode,led
Lighted,lit
Lighter,hoy
Like,ilk
Limb,leg
Line,row
Linear unit,kos
Lion,leo
Lipid,oil
Lipoprotein,hdl
,ldl
Liquid,ink
Liquid oxygen,lox
List,faq
Litigate,sue
Lobby,nra
Local area network,lan
Lodge,inn
Loge,box
Lump,oaf
Lunar module,lem
Lupus,sle
Lyric,ode
Macular degeneration,amd
Magnetic resonance,nmr
Male offspring,son
Mammal genus,bos
,sus
Mammary gland,dug
Man of means,nob
Mark,mug
Marry,wed
Marsh,fen
Marsh elder,iva
Master in Business,mba
Mayan,mam
Megabyte,mib
Menagerie,zoo
Meow,mew
Merriment,fun
Metric capacity unit,dkl
Might,may
Military action,war
Million,meg
Mineral,ore
Mistake,err
Model,sit
Modern,neo
Moisture,wet
Mollusk genus,mya
Mongrel,cur
Monoamine oxidase,mao
Monocot genus,poa
,zea
Moose,elk
Morsel,sop
Most valuable player,mvp
Mountain,alp
,ben
Mountain Time,mst
Muck,goo
Multiple,lcm
Mummy,mom
Murk,fog
Murmur,coo
Mythical monster,roc
Natural,raw
Navigational system,gps
Neural network,ras
New Year,tet
New wave,van
Newt,eft
Nickname,dub
No,nay
Noose,gin
North northeast,nne
North northwest,nnw
Not anti,pro
Not good,bad
Not high,low
Not in,out
Not lost,won
Not many,few
Not near,far
Not thin,fat
Not young,old
Note,iou
Nothing,nil
,nix
,zip
Nucleotide,adp
,atp
Obtained,got
Occur,hap
Ocean,sea
Offer,bid
Official,ref
,ump
Opposition,inc
Optic,eye
Ordinal,nth
Outfit,kit
Over-the-counter,otc
Overgarment,aba
Ovum,egg
Owned,had
Owns,has
Oxalis,oca
Pacific Time,pst
Pack,jam
,wad
Pale,wan
Papa,dad
Paradoxical sleep,rem
Parrot,kea
Particle,ion
Pass,bye
,col
,die
Pastry,pie
Pasture,lea
,ley
Peck,nag
Pelt,fur
Pelvis,hip
Perfluorocarbon,pfc
Performed,did
Pericarp,bur
Personal,ain
Petrol,gas
Philosophy,ism
Physician,doc
Pilgrimage,haj
Pimple,zit
Pistol,gat
Pitch,tar
Place,lay
,put
,set
Placental,das
Plastic,abs
Plaything,toy
Pleasing,fab
Plug,cud
Plus,and
Pocket,sac
Poke,jab
Pole,rod
Political movement,plo
Polymer,dna
Polyvinyl chloride,pvc
Possess,own
Pound,ram
Power takeoff,pto
Practical nurse,lpn
Pray,beg
Principle,yin
Prise,pry
Prisoner of war,pow
Processor,cpu
Produce,veg
Projection,jag
Protective fold,lid
Protocol,ftp
Provide,ply
Pull,rip
Purchase,buy
Put up,can
Pyx chest,pix
Quantum field theory,qed
Race,hie
Radio frequency,ehf
Raincoat,mac
Ramble,jog
Ratite,moa
Read-only memory,rom
Realise,see
Reciprocal ohm,mho
Reduce,cut
Reformer,hus
Repair,fix
Repose on,owe
Representation,map
Reptile genus,uta
Republican Party,gop
Residue,ash
Resist,jib
Resistance unit,ohm
Revenue enhancement,tax
Ribonucleic acid,rna
Riot,wow
Rise,wax
Rock,tor
Roll,bun
Romaine,cos
Roman deity,dis
,ops
Rooter,fan
Rout,mob
Royal Air Force,raf
Rudiment,abc
Run batted in,rbi
Runner,ski
Rural free delivery,rfd
Salamander,olm
Salary,pay
Saloon,bar
,pub
Sandwich,blt
Scab,rat
Scarf,boa
Scarlet,red
Sclerosis,als
Scratch,rub
Seabird,auk
Seafood,roe
Sebaceous cyst,wen
Sedimentation rate,esr
Seed,nut
,sow
Selective Service,sss
Self-importance,ego
Sense organ,ear
Set up,rig
Seventy,lxx
Sever,lop
Shade,tad
Shag rug,rya
Sheep,ewe
,tup
Shilling,bob
Shooter,taw
Shred,rag
Shrub,haw
Sick,ill
Sign language,asl
Silent,mum
Single,ace
,one
Single-reed woodwind,sax
Site,tee
Skeletal muscle,lat
Skip,hop
Slack,lax
Sleep,nap
Snap up,hog
Snout,neb
Soap,max
Soft diet,pap
Solfa syllable,lah
Sore,mad
Sorry,sad
Sound,tap
Sound unit,bel
South southeast,sse
South southwest,ssw
Sport utility,suv
Spot,bit
,pip
Spread,gap
Sprocket,cog
Spur,gad
Spurt,jet
Squealer,pig
Squeeze,hug
Standard pressure,atm
Star,sun
Start,pop
Startle,shy
Step,pas
Stick,peg
Still,yet
Stimulant,kat
,qat
Stitch,sew
Stomach,tum
Story,fib
Stub,nub
Stud,dot
Subdued,dim
Submit,bow
Subunit,sen
Suffering,woe
Suit,fit
Supply,add
Support,rib
Swab,dab
Swallow,sup
Sweet,gum
Swerve,yaw
Syndrome,pms
Syphilis,pox
Table game,nim
Tablet,pad
Tape recorder,vcr
Technical knockout,tko
Teeny,wee
Telegraphic signal,dit
Tell,say
Tender loving care,tlc
Terminal,tip
Terrorist group,abb
,ela
,mak
Tetrahydrocannabinol,thc
That man,him
That woman,her
,she
Theologian,eck
Thigh,lap
Throw,lob
Ticket,tag
Tipple,bib
Title,aga
,mrs
Toddler,tot
Toilet,pot
Tool,hoe
Tote,lug
Touched,fey
Tough,yob
Tough guy,ted
Track,dog
Transistor,fet
Trap,pin
Treasure,gem
Tree,dak
,elm
Trinitrotoluene,tnt
Tuber,yam
Turf,sod
Twenty-four hours,day
,eve
Twitch,tic
Tyre,sur
UN agency,fao
,ida
,ifc
,ilo
,imf
,imo
US architect,pei
US diplomat,jay
US film maker,lee
US general,ike
US musician,ono
US prizefighter,ali
US reformer,dix
US sculptor,lin
US writer,poe
Ukulele,uke
Ultrahigh frequency,uhf
Unabridged,oed
Undercover agent,spy
Undergarment,bra
Uneven,odd
United States,usa
United States Navy,usn
University,mit
Upside,top
Upstart,kip
Utter,caw
,moo
,tsk
,tut
Value,gdp
,gnp
Value-added tax,vat
Vaporize,zap
Vase,urn
Very low frequency,vlf
Vessel,vas
Vestment,alb
Vine,ivy
Viper,asp
Viral infection,hiv
Visit,jaw
Visual display unit,vdu
Voice,vox
Volt-ampere,var
Voltaic,gur
Volume unit,hin
Wager,bet
Wane,ebb
Watch pocket,fob
Water,pee
Waterbuck,kob
Watering hole,spa
Weapon,wmd
Weekday,fri
,mon
,sat
Weep,sob
Weight unit,oka
,tod
West northwest,wnw
West southwest,wsw
Wetland,bog
Whelp,pup
Which person,who
Whichever,any
Wickedness,sin
Wildebeest,gnu
Wing,ala
,fly
Wipe up,mop
Witch,hag
Woman,deb
Wood,fir
,log
,oak
,yew
Wordplay,pun
Work unit,erg
Workplace,lab
World Wide Web,www
World organization,cis
,oas
,wto
Writing paper,ola
Years,eld
Yelp,yap
,yip
Yes,aye
Zidovudine,azt
Abide,stay
Abode,home
Abominable snowman,yeti
Academician,prof
Acclaim,hail
Accommodate,suit
Accord,pact
Account,bill
Ache,pine
Achromatic,ashy
,inky
Acoustic device,bell
Acquire,gain
Acquisition,gift
Acting,skit
Address,deal
,plow
Adipose tissue,flab
,mons
Adjacent,next
Adjust,obey
,sync
Adjutant,aide
Admire,envy
Adolescent,teen
Adult,host
Advanced,high
Adventure story,saga
Aerosol,haze
Aforementioned,said
Afresh,anew
Aftermath,wake
Agent,drug
Air current,wind
Air pollution,smog
Alcohol,brew
,wine
Allege,aver
Alleviate,ease
Alliance,bond
Alone,only
Alright,fine
Alumna,grad
Always,ever
Amber,gold
Ampule,vial
Angle,fish
,lean
,tilt
Animal,male
Animal foot,hoof
Animal group,herd
Annoy,nark
,rile
Annuity in advance,rent
Anthem,hymn
Apiece,each
Appear,look
,seem
Approach,near
Aptly,ably
Aquatic vertebrate,fish
Ardor,zeal
Area,palm
,room
Area unit,acre
Arouse,wake
Arranged,laid
Arrest,halt
,nail
Arthritis,gout
Article,ware
Artifice,ruse
As soon,asap
Askew,awry
Asleep,gone
,numb
Assert,avow
,swan
Asset,plus
Assist,abet
,help
Associate,link
At large,free
At or,afar
At that time,then
Atomic warhead,nuke
Attach,bind
,nail
Attack,bomb
,fire
,flak
Attempt,seek
Attention,care
Attic,loft
Attraction,bond
Aura,vibe
Auto,jeep
,limo
Autumn,fall
Average,norm
Award,emmy
Awful,awed
Axis,bloc
Baby bed,crib
Back,hind
Backbone,grit
,guts
Backside,rear
Backstage,wing
Balance,rest
Ball,clew
,clod
,clot
,glob
,lump
,prom
Ballot,vote
Baloney,bosh
Bandage,bind
Bang,clap
,slam
Bank,rely
Bare,nude
Barefaced,bald
Bark,cork
,yelp
Barrel,cask
Barrier,rail
Base,stem
Bash,sock
Bass horn,tuba
Bastard,fake
Bathroom,john
Be after,plan
Bead,drop
Beak,peck
Beam,glow
Bean,dome
Bean curd,tofu
Bearing,mien
Beat,drum
Beckon,wave
Beginning,root
Behind,buns
,seat
,tush
Belch,burp
Bell,gong
Bellow,bawl
,yowl
Beloved,dear
Bend,fold
Bender,toot
Benefit,gain
Berth,bunk
,moor
Besides,also
Beverage,fizz
,milk
Bill,beak
Bird,dame
,doll
,hoot
,razz
Bird genus,gyps
Bite,burn
,gnaw
Bitter,acid
Bivalve,clam
Black,grim
Blackthorn,sloe
Blade,vane
Blare,beep
,honk
Blast,fire
Blessing,boon
Blizzard,rash
Block,cake
,cube
,halt
,slab
,stop
,ward
Blood,rake
Bloodstained,gory
Blow,brag
,coke
,flub
,gust
,swat
Blowout,gala
Blunder,goof
Body,jury
Body covering,hair
,skin
Body of water,gulf
,lake
Body part,back
,lobe
,shin
Bombard,pelt
Bond,bail
Book,acts
,tome
Boom,roar
Boot,kick
Booted,shod
Border,edge
,mete
Boss,knob
Both,some
Bottom,heel
,sole
Boulder clay,till
Bound,jump
,leap
Bouquet,posy
Bovid,goat
Branching,fork
Breach,rift
Bread,loaf
Break,bust
Breaker,surf
Breathe,emit
,sigh
,yawn
Brew,beer
Bring,lend
Broad,wide
Brood,loom
,sulk
Brother,chum
Brown algae,kelp
Bucket,pail
Building,rink
Bulge,wart
Bullet,slug
Bunch,gang
,knot
Bundle,bale
,pack
Bunk,guff
Burden,load
Buss,kiss
Bust,raid
,snap
,tear
Butt,goat
Buzzer,bell
Buzzword,cant
Cabaret,dive
Cage,coop
Cajole,coax
Calcium hydrate,lime
Call,name
,yell
Canasta,meld
Canine,wolf
Cannabis,hemp
Canvas,tarp
Canvass,poll
Capsule,boll
Carbon,char
Card,menu
Cardinal,five
,four
,nine
Care,like
,wish
Carriage,pram
Carry,sway
Carryall,tote
Cart,drag
Case,font
,type
Cast,hurl
Castle,rook
Castrate,spay
Catch,grab
,hasp
Cattle,beef
,cows
,oxen
Cavil,carp
Cease,quit
,stop
Celebrity,fame
Celestial body,star
Center,core
,pith
,pore
Certain,sure
Certainly,sure
Chaff,bran
Champion,star
Chance,find
,luck
Chancy,iffy
Change by reversal,undo
Change of location,flow
Channel,duct
Chap,gent
Character,hero
,role
,rune
Charge,load
Charge per unit,rate
Chase away,shoo
Cheap,loud
Cheat,bilk
Check,chit
,curb
,kite
Cheep,peep
Chemical element,neon
Chicken,wimp
Chief,boss
Chill,cool
Chills and fever,ague
Chock up,cram
Choose,pick
,vote
Chordophone,harp
Chore,task
Chromatic,pink
Chuck,eats
,toss
Chunk,lump
Churn,boil
Cicatrix,scar
Cinema,film
Cipher,code
,zero
Circle,band
,disk
,rope
Circuit,tour
Circular function,sine
Circumstance,case
Circumstances,luck
City district,slum
Civil wrong,tort
Clammy,dank
Classy,posh
Clay,daub
Clean,plum
Cleanse,wash
Cleansing agent,soap
Clear,earn
Cleat,calk
Click,tick
Cliff,crag
Climate,mood
Climb,rise
Clink,jail
Clip,snip
,time
,trot
Cloak,mask
,toga
Close,near
,nigh
,seal
,shut
Closed,shut
Cloth covering,cosy
Clothed,clad
Clown,zany
Club,frat
,gild
,nine
Clue,clew
Clump,thud
Clumping,clop
Coagulate,clot
Coffin,bier
Coin,dime
Collapse,flop
Collapsible shelter,tent
Colored,dyed
Combine,fuse
Comfort,ease
Commemorate,mark
Commiseration,pity
Common,park
Common fraction,half
Common people,folk
Commune,pray
Compartment,cell
Compassionate,pity
Compete,play
Competent,able
Complete,over
Composition,opus
Composure,calm
Compound,acid
,salt
Computer memory unit,byte
Conceal,hide
Conceited,vain
Conductor,wire
Conduit,tube
Conflict,feud
Confront,face
Confused,lost
Congeal,jell
Congest,clog
Conifer,pine
Connection,node
Connective tissue,bone
Consciousness,self
Consider,deal
,moot
,view
Consideration,tact
Constraint,cage
Container,dish
Contest,game
,race
Continent,asia
Contradict,deny
Contribution,alms
Control,bate
Convention,rule
Converge,meet
Cook,bake
,chef
Coop,cage
Cope,deal
,fend
Cord,wick
Core,gist
Corner,nook
Corps,rotc
Corridor,hall
Corrode,rust
Cost,toll
Couch,sofa
Cougar,puma
Countertenor,alto
Country,area
Couple,duet
,yoke
Course,flow
Cover,wrap
Covering,bark
,flap
,mask
Crack,snap
,tops
Cracked,bats
,daft
,nuts
Craze,fury
Cream,lick
Creator,lord
Crib,pony
Crimson,ruby
Crinkled,wavy
Crock,soot
Cross,bilk
,foil
,span
Crowd,herd
Crumb,puke
Crush,mash
Cubbyhole,snug
Cube,dice
Cuckoo,bozo
,zany
Cull,pick
Culture medium,agar
Cunning,cute
,foxy
,wily
Curb,kerb
Curse,bane
,damn
,jinx
Cursed,damn
Curve,arch
,veer
Cut of meat,loin
Cutlery,fork
Czar,tsar
Daddy,papa
Dainty,prim
,twee
Damage,harm
Dame,lady
Dance,jive
,rave
Danger,risk
Dark,glum
Dark blue,navy
Database,list
Day of reckoning,doom
Dead on target,true
Deal,cope
,heap
,mass
,mint
,pile
,raft
,slew
Dear,lamb
Debt,loan
Decant,pour
Decent,nice
Decline,loss
,wane
Decorate,gild
Decrease,pare
Defraud,scam
Defy,dare
Delete,edit
Deliver,bear
Demand,need
Demonstrate,show
Dent,nick
Depart,vary
Depression,funk
Deprivation,loss
Deprive,wean
Derive,gain
Descend,drip
,drop
,fall
Describe,draw
Descriptor,form
Descry,spot
Desiccate,arid
Design,plan
Desire,hope
,miss
,seek
,want
,wish
Desperate,dire
Destiny,fate
Destroy,ruin
Detail,item
Detect,find
Detest,hate
Develop,grow
Devil,ogre
Dexterous,deft
Diary,blog
Difficult,hard
Dike,weir
Diminutive,tiny
Direct,lead
,send
,take
Dirt,soil
Discard,dump
Discharge,fire
Disciple,sikh
Disconnect,gulf
Discourage,warn
Discover,hear
Dish,hash
,soup
Disk,puck
Disorderliness,mess
Disown,deny
Displace,move
Display,pomp
Dissolve,melt
Distinguish,mark
Distort,warp
Disturbance,fray
Ditch,dump
Dive,duck
Diver,loon
Dock,pier
Dollar,clam
Domestic,maid
Dominant,rife
Dope,cola
Dose,drug
Double,dual
Double reed,oboe
Double salt,alum
Douse,dunk
Doyen,dean
Dozens,gobs
,lots
,tons
,wads
Draft,gulp
,swig
Drag,cart
,haul
Drama,play
Dramatise,lard
Draw,pull
Draw in,curl
Drawn,worn
Dread,fear
Dreary,drab
Dress,garb
,gown
,sari
Dressing,mayo
Drill,bore
Droop,loll
Drop,bead
,fell
,miss
,shed
,sink
Dross,slag
Drowse,doze
Drudge,hack
,peon
Drunk,wino
Duds,togs
Dull,pall
Dummy,boob
Duplicate,twin
Duration,span
Dust,junk
Dwell,harp
Dynasty,sung
Eats,chow
,grub
Eccentric,geek
Echo,ring
Ecstatic,rapt
Eddy,purl
Edge,abut
,brim
,butt
,inch
Edge tool,adze
Effort,feat
Egg cell,ovum
Electric light,bulb
Ellipse,oval
Elliptic,oval
Emasculate,geld
Ember,coal
Emblem,flag
Emcee,host
Eminent,high
Employ,hire
Employer,boss
Encase,pack
Enclosure,dock
Encounter,meet
Endeavor,buck
Engrave,etch
Enjoy,bask
Enter,dock
Enthrone,vest
Entire,full
Entwine,knit
,lace
Epigram,quip
Equal,peer
Equine,mule
Erode,gnaw
Eruption,rash
Eschew,shun
Escort,date
Ethereal,aery
Evidence,show
Exactly,just
Examination,quiz
Examine,scan
,test
Example,case
Excavation,digs
,mine
,pool
Except,omit
Exchange,sell
Excite,stir
Excited,agog
Exclusive,sole
Exercise,yoga
Exhibition,expo
Existent,real
Expect,wait
Expel,oust
,rout
Experience,have
Exploited,used
Exploiter,user
Express,tell
Express emotion,weep
Expressway,pike
Extensive,wide
External body part,face
Extremity,fang
,limb
Exuberant,lush
Eyelet,loop
Fabric,felt
,silk
,wool
,yoke
Face,side
Factor,gene
Factory,mill
Fag end,tail
Fake,sham
Fall,dusk
Fall in,join
Family,sept
Fancy,lacy
Fare,diet
Farm building,barn
,coop
Fashion,mode
Fasten,hang
,lock
,tack
Fastener,seal
Fate,doom
Father,sire
Fault,flaw
Feed,dine
Feel,fume
Feel for,care
Feeling,pain
Fellow,beau
,chap
,dude
Female child,girl
Female horse,mare
Fiber,lint
Field,lawn
Field game,polo
Fight,duel
Filler,size
Filling,woof
Film,reel
Film over,blur
Filth,crud
Final,last
Finale,coda
Fine,okay
,thin
Finish,goal
Fire,burn
,fuel
Fizzle,hiss
Flag,iris
Flash,dash
,scud
,wink
Flatness,matt
Fleece,wool
Fleet,dart
,flit
Flex,bend
,dent
Flip,toss
Float,raft
,swim
,waft
Floater,berg
Flog,cane
,lash
Floor,loft
Flout,jeer
Flow,flux
Flushed,rosy
Flux,flow
Foam,fizz
Foggy,hazy
Foliage,leaf
Following,next
Food,fish
,meat
Food shop,deli
Foodstuff,curd
,eggs
Fool,dupe
,gull
Foot,hoof
Footwear,boot
,hose
,shoe
Foray,raid
Foray into,raid
Force,draw
,hale
,push
Forecast,bode
Forehead,brow
Foreman,baas
Forenoon,morn
Forest,wood
Formation,line
,rear
Formerly,once
Forth,away
Fortify,gird
Fortune,luck
Fossil,dodo
,fogy
Fossil fuel,coal
Fowl,bird
Frailty,vice
Framework,rack
,sash
Fraud,hoax
Freshness,glow
Fret,fuss
Friend,ally
Fright,fear
Frill,ruff
Fringe benefit,perk
Frog,toad
Froth,foam
Fuel,coke
Full,good
Fumble,muff
Function,role
Funny,sick
Furnace,kiln
Furniture,lamp
Fuss,fret
,spat
,tiff
Futile,vain
Fuzz,blur
Gait,pace
Gall,bile
Gambit,ploy
Game,plot
Game equipment,ball
Gang,crew
Gape,gawk
,yawn
Garment,robe
,suit
Garner,earn
Garrison,fort
Gasp,pant
Gathering,bevy
,cast
Gawk,gape
Geographic point,port
Geological formation,cave
Gesticulate,wink
Gesture,beck
Get hold of,take
Get off,mail
Get together,meet
Get up,rise
Ghastly,grim
Giant,hulk
Gilded,gold
Girdle,sash
Girl,chit
Giving,gift
Glance,peek
Glandular fever,mono
Glean,reap
Glory,aura
,halo
Glow,burn
Go across,pass
Go by,pass
Go for,hope
Goad,spur
Gold,gilt
Golf stroke,putt
Good,well
Govern,rule
Gown,robe
Graduate,alum
Grain,rice
Grand,thou
Grant,cede
Grapple,grip
Grasp,grip
Grass,dope
Grave,tomb
Graven image,idol
Grayish,grey
Grayish brown,fawn
Greasy,oily
Greedy,avid
Greensward,turf
Greyish,gray
Grind,bray
,nerd
,toil
Groan,moan
Grouch,crab
Ground,land
Ground forces,army
Grounds,yard
Grouper,hind
Grunt,oink
Guile,wile
Gumbo,okra
Gymnastic apparatus,bars
Gyrate,spin
Habit,wont
Habitation,lair
Hack,taxi
Hair,brow
,fuzz
,mane
Hairdo,coif
Hall,dorm
Halt,stop
Hand,fist
,mitt
Handle,hilt
,palm
Happy,glad
Harangue,rant
Hard currency,cash
Harm,hurt
Harness,rein
Harp,lyre
Hart,stag
Harvest,crop
Have got,hold
Have on,wear
Hazard,risk
Head,mind
Head covering,veil
Head of hair,mane
Heady,wise
Heal,cure
,scab
Heap,pile
Hearken,hark
Heave,heft
Height,peak
Hence,thus
Herb,dill
,sang
Heroic,epic
Heroic poem,epic
Hide,bury
,skin
,veil
Hilarity,glee
Hindquarters,rump
Hinge joint,knee
Hint,clue
,mite
Hitch,limp
,snag
Hither,here
Hitting,bunt
Hold back,wait
Holding device,vise
Hole,leak
,mess
,pore
Homework,prep
Hook,bait
,claw
,soak
Hoop,tire
,tyre
Hoot,darn
Horde,host
Horse,pony
Hosiery,sock
Hour,none
House,firm
Howl,roar
,wail
Huff,miff
Huge,vast
Humanities,arts
Humor,mood
Hurry,rush
Hurt,ache
,harm
Hurting,pain
Husk,hull
Idle,laze
Idler,loon
,mope
Ignore,snub
Illness,ague
Image,icon
Immerse,soak
Immobilize,stun
Immorality,evil
Implore,pray
Impose,levy
Impractical,airy
Impressionable,waxy
Impulse,whim
Incite,prod
Inclination,bent
Incline,ramp
,tend
Increase,grow
Indolent,lazy
Induce,make
Inexorable,grim
Infant,babe
,baby
Infectious disease,yaws
Inferno,hell
Inform,warn
Information,data
,fact
,news
Information measure,baud
Informer,nark
Ingredient,yolk
Inhabit,live
Inheritor,heir
Inhibit,curb
Injure,maim
Inlet,cove
Insect,flea
,worm
Insert,slip
,tuck
Instrument,pawn
Intelligence,news
,word
Inter,bury
Interest,sake
Interpret,read
,sing
Inveigh,rail
Invertebrate,worm
Iota,whit
Irreverent,pert
Irritation,snit
Issue,exit
Ivory,bone
,tusk
Jail,poky
Jawbone,jowl
Jerk,dork
,yank
Jest,joke
Jewel,ruby
Jewelry,bead
Jibe,gybe
Jittery,edgy
Join,weld
Joint,seam
Joke,jest
,quip
Journey,trek
,trip
Jump,skip
Junk,dust
Just,fair
,only
Kaput,gone
Keep,hold
Kerb,curb
Kernel,meat
Kick,beef
,punt
Kill,down
Kindred,akin
King of beasts,lion
Kink,curl
Kinswoman,aunt
Kiss,buss
Kitchen appliance,oven
Knell,ring
Knife,stab
Knob,node
Knock,bash
,bump
Knot,mile
Label,mark
Labial pipe,flue
Labor,task
Labyrinth,maze
Lade,load
Lament,wail
Land,cape
Languish,ache
Lark,romp
Lather,suds
Launder,wash
Lawman,narc
Lawsuit,moot
Layer,snow
Lazily,idly
Leader,hero
Leaf,page
Leaflet,cusp
Lean,thin
Lease,rent
Leave,jilt
Ledge,berm
Legal document,bill
,writ
Legal holiday,xmas
Legislate,pass
Legume,bean
Lend,loan
Leporid,hare
Letter,beta
,zeta
Letup,lull
Level,flat
,raze
,tier
Liabilities,debt
Lift,rise
Ligament,wire
Light,lite
,pale
Lightning,bolt
Lights-out,taps
Like,same
Likelihood,odds
Limit,peak
Line,axis
,cord
,rope
,seam
,tune
Linear unit,foot
,inch
,mesh
,mile
Listen,heed
Literal,typo
Living,life
Load,lade
,onus
Loan,lend
Lobby,hall
Lock,mesh
Lodgings,digs
Loll,loaf
Long horse,buck
Look,leer
,ogle
,peek
,peep
,peer
Loop,belt
,curl
Loose,free
Lose,miss
Lousy,icky
Love,dear
Lover,buff
Lump,goon
Lunar month,moon
Machine,auto
Madness,fury
,rage
Magazine,clip
Magnitude relation,rate
Mail,send
Maintain,keep
Maize,corn
Major form class,verb
Majority,bulk
Male,colt
Male monarch,king
Manacle,cuff
Maneuver,step
Manger,bunk
Mangled,torn
Manner of speaking,tone
Mantle,cape
Marbles,wits
Mark,fool
,line
,note
,scar
,sign
Married woman,wife
Marry,wive
Master,lord
,main
Masthead,flag
Masticate,chew
Mature,ripe
Meat,pork
,veal
Mechanical device,pump
,vane
Melt,fade
,thaw
Memorization,rote
Mend,heal
Mention,cite
,note
Mentor,sage
Menu,fare
Merely,just
Message received,info
Messiness,muss
Metallic element,iron
,zinc
Metric weight unit,gram
,kilo
,mole
Metropolis,city
Miaow,meow
Microphone,mike
Midday,noon
Miff,huff
Mild,meek
Military service,navy
Military vehicle,tank
Milkshake,malt
Mineral,opal
,spar
,talc
Miscarry,fail
Miserable,poor
Misplace,lose
Miss,girl
,lack
Mitt,hand
Model,mold
,pose
Modest,mild
Moist,damp
Molding,tore
Molecule,atom
Money,fund
Mongrel,mutt
Month following May,june
Morass,mire
Morning,dawn
Morsel,sops
Mosquito,gnat
Motorcycle,bike
Moulting,molt
Mound,hill
Mount,pave
Mourning band,weed
Mouth,beak
,sass
Movable barrier,door
,gate
Movie,film
Moving ridge,wave
Muck,dung
,gunk
,ooze
Muffled,dull
Multitude,hive
Mummer,mime
Mummy,mama
Municipality,town
Murder,slay
Mush,pulp
Musical composition,solo
Musical notation,clef
Nail,brad
Naked,bare
Name,call
,list
,term
Narrate,tell
Narration,yarn
Natural,born
Natural elevation,hill
Natural fiber,bast
Natural object,nest
Nauseated,sick
Necessity,must
Necktie,bola
Negative,veto
Neglect,fail
Nerve fiber,axon
Netted,lacy
Nexus,link
Nine,club
Nipple,teat
Noise,plop
Noisemaker,horn
Nose,conk
,poke
Not alive,dead
Not androgynous,male
Not beautiful,ugly
Not busy,idle
Not cool,warm
Not dangerous,safe
Not different,same
Not early,late
Not east,west
Not empty,full
Not false,true
Not fast,slow
Not fewest,most
Not first,last
Not foolish,wise
Not found,lost
Not future,past
Not good,evil
Not hard,soft
Not hearing,deaf
Not intense,mild
Not less,more
Not light,dark
Not little,much
Not lively,dull
Not more,less
Not nasty,nice
Not oral,anal
Not other,same
Not poor,rich
Not rich,poor
Not right,left
Not shallow,deep
Not short,long
,tall
Not slow,fast
Not soft,hard
,loud
Not strong,weak
Not tame,wild
Not timid,bold
Not warm,cool
Not west,east
Not worst,best
Note,memo
Nothing,zero
Nucleus,core
Nudge,prod
Null,void
Numerous,many
Nutrient,food
Obscure,mist
Observe,note
Obtain,shop
Occupied or,held
Occupy,fill
,take
Office,post
Official,mace
Ointment,balm
Okay,fine
Older,aged
Olfactory organ,nose
Ooze,muck
,seep
Open,ajar
Opening,hole
,rift
Operate,dial
,lock
Opinion,eyes
Optical device,lens
Order,club
,fiat
,tell
Orderly,neat
Organ,wing
Orifice,anus
Originate in,stem
Outdoor game,golf
Outgo,cost
Overgarment,coat
Overlap,cuff
Oversubscribed,sold
Pace,gait
,step
,yard
Pack,gang
,stow
Packet,deck
Pain,hurt
Painful,achy
Painting,nude
Panel,jury
Pant,gasp
Paper,card
Pare,trim
Particulate,dust
Partition,wall
Pass,fade
,sink
Pass over,wipe
Paste,glue
Patch,plot
Path,lane
Pathology,cyst
Pattern,form
Patty,cake
Pawn,hock
Paying,paid
Peak,acme
,apex
Peal,ring
Peasant,boor
,tyke
Peer,duke
,earl
Pellet,shot
Pelt,mink
Pennant,waft
Penny,cent
Perfect,hone
Performer,geek
Periodic event,tide
Persistent,dour
Phloem,bast
Phone,call
Physical phenomenon,chop
Physical structure,body
Piddle,piss
Piece,beam
,part
,snip
Pier,quay
Pierce,gore
Pigeon,dove
Pile,heap
,pyre
Pin down,trap
Pipit,lark
Pitch,bass
,gear
,hawk
,tone
,vend
Place,home
,lieu
,seat
,spot
Plague,pest
Plane,skim
Plant fiber,hemp
,jute
Plant material,wood
Plant organ,gill
,root
Plant part,stub
Platform,deck
Plaything,doll
Pledge,pawn
Plug,bung
,hype
Plug away,slog
Plunge,dive
Podium,dais
Poet,bard
Poke,sack
Poll,pate
Pontiff,pope
Pony,crib
Pool,pond
Populate,nest
Portent,omen
Pose,airs
Position,left
,slot
,view
Possessed,amok
Potato,spud
Potential unit,volt
Poultry,fowl
Pound,punt
Power system,grid
Power unit,watt
Precious metal,gold
Precipitate,rain
Precipitation,rain
,snow
Prejudice,bias
Prepare,cook
Present,demo
,pose
Preserve,save
Press,iron
,urge
Press out,ream
Presume,dare
Pretentious,arty
Prevaricator,liar
Prickly pear,tuna
Prig,snob
,snot
Prime,peak
Print,etch
Prize,loot
Proclaim,laud
Prod,goad
,poke
Product,ware
,work
Program,plan
Project,cast
Projection,flue
,keel
Promenade,mall
Prong,tine
Propel,kick
Propulsion,shot
Prospect,view
Protective covering,roof
Provender,feed
Provide,feed
Prying,nosy
Psyche,soul
Public violence,riot
Publication,book
Pudding,duff
Pull,drag
,rend
Pulp,mush
Punctually,duly
Punt,pole
Purpose,will
Purr,whir
,whiz
Putting to death,kill
Quadruplet,four
Quarry,prey
Quick,spry
Quicken,whet
Quiet,calm
Quintet,five
Rabbit,hare
Race,rush
Radar target,blip
Radiate,glow
Rage,cult
Rail,coot
Raise,chin
,lift
Rake,scan
Range,roam
,rove
Ransack,comb
Rant,blah
Rate,flux
Ratify,sign
Rave,gush
Real,very
Real property,land
Reap,draw
Rearward,back
Reasonable,sane
Receptacle,tidy
,tray
Recess,apse
Recommend,urge
Record,disc
,file
Red Planet,mars
Reference point,buoy
Reflect,mull
,muse
Refuse,deny
Regain,find
Regard,gaze
Register,file
,list
Regulation,rule
Reject,cull
Relieve,save
Religion,cult
Religious,monk
Religious ceremony,rite
Religious leader,guru
Religious order,sect
Relish,zest
Remain,stay
Remaining,left
Remake,redo
Remedy,cure
Reorient,skew
Repair,darn
,mend
Repast,meal
Repeat,echo
Replication,echo
Represent,play
Representation,copy
Require,need
Resist,balk
Respiratory organ,lung
Responsibility,duty
Result,lead
Retail store,mart
Retard,slow
Retreat,nook
Rice beer,saki
Ridge,dune
,reef
Ring,echo
,hoop
Rinse,wash
Rise up,rear
Roar,boom
,howl
Rock,sway
Roll,flap
,peal
,wrap
Roll up,furl
Round,rung
Round shape,cone
Route,path
,road
Ruined,sunk
Ruler,emir
Ruminant,deer
Rush,race
Saddle sore,gall
Sailing vessel,brig
Salamander,newt
Salary,wage
Salt,soda
Sanction,visa
Sanctum,holy
Sandbag,stun
Sandstone,grit
Saucer,disk
Say Hey Kid,mays
Scallion,leek
Scalper,tout
Scepter,wand
Schoolbook,text
Science,math
Scoop,soap
Scorch,sear
Scrap,chip
Scratch,dent
,itch
,kale
Scream,call
,yell
Screen,test
Scrub,bush
Scruff,nape
Scuff,mule
Sealing material,lute
Search,seek
Season,lent
Secretion,musk
Security,bond
Security interest,lien
Seeded,sown
Seedpod,okra
Seek,risk
Seethe,buzz
Seize,grip
Seize with teeth,bite
Self-satisfied,smug
Selling,sale
Send,ship
Sensitive,sore
Separate,tear
Serene,calm
Set down,land
Shade,tint
Shaft,axle
Shake,rock
Shame,pity
Share,dole
,pool
Sharp,keen
Sheet metal,foil
Shell,beat
Shelter,cote
Shift,stir
Shock,blip
,daze
,jolt
Shoe,skid
Shore,prop
Short,curt
Shortly,soon
Shot,barb
,gibe
,jibe
Shoulder,berm
Shred,iota
Shrink,flex
Shrub,bush
,rose
Sibling,quad
,twin
Sick,pale
Similar,like
Simple,mere
Simpleton,fool
Simulate,copy
Singer,alto
Single-foot,rack
Sit down,seat
Skeletal muscle,pecs
Skeleton,hoop
Skid,slip
Skin,peel
Skin disease,acne
Skirt,kilt
,mini
Skulk,lurk
Slab,tile
Slash,flog
,gash
,toss
,whip
Slat,lath
Slattern,slut
Sledgehammer,maul
Slender,slim
,thin
Slick,glib
Slipway,ways
Slog,plod
Slope,bank
Slow,dull
,dumb
,lazy
Slut,jade
Smack,slap
Smart,chic
,hurt
Smash,dash
Smell,odor
,reek
Smile,grin
Smoke,fume
Snare,trap
Sneer,leer
Snip,clip
Snow,crud
Snug,cosy
,cozy
Soil,bole
,clay
,loam
,sand
,silt
Solid,good
Solitary,lone
Some,both
Song,aria
,lied
Sorrel,dock
Sough,purl
Sound,beep
,bong
,boom
,buzz
,chug
,purr
,tick
,ting
,toot
,whir
Source,germ
Southern Cross,crux
Space,quad
Spar,mast
Spare,bare
Speak,talk
Specified,mere
Speech disorder,lisp
Spew,spit
Spill,shed
,slop
Spiral,coil
Spiritual being,aeon
Spit,spew
Spleen,lien
Spline,slat
Split,rent
Spokesperson,flak
Sport,judo
Spot,blob
,blot
,daub
Spout,gush
Spread,pate
Sprig,twig
Squad,team
Square,lame
Squat,jack
Stab,pang
Stag,hart
Stagger,reel
Stake,ante
Stalk,bulb
,corm
,stem
Stall,conk
Stamina,legs
Stand,bear
,fend
Standard,norm
Star,nova
Stare,gaze
Start,jump
Station,post
Stay,bide
Steady,firm
Steal,slip
Steering system,helm
Stem,fore
,prow
Step,pace
Stick,bind
,stay
Stifle,knee
Still,even
,hush
Stinking smut,bunt
Stitched,sewn
Stock,butt
,fund
Stone,rock
Stop,halt
Stopper,plug
Store,shop
Story,myth
,tale
Straighten,tidy
Strain,sift
Strap,rein
Straw,husk
Stream,pour
,spin
Street,mews
Street child,waif
Strike,coin
,ping
,slap
String up,hang
Stringy,wiry
Strip,tape
Stroke,lick
,shot
Structural member,sill
Stuff,glut
Stumble,trip
Subscribe,sign
Substance,atom
,fuel
Substantive,noun
Subunit,cent
Successful,made
Succulent,aloe
Suffer,ache
Suggest,hint
Suit,case
Supplication,plea
Supply,fuel
Support,prop
Surface,coat
,skin
Surfeit,cloy
Surly,ugly
Suspicious,wary
Swarm,teem
Sweat,stew
Sweep,sail
Swig,gulp
,slug
Swindle,scam
Swine,boar
Swing,jive
,lilt
,sway
Swirl,eddy
Switch,swap
Symptom,aura
Table,desk
Take flight,flee
Take for,deem
Takeover,coup
Talent,gift
Talk,blab
,sing
,snap
Tam-tam,gong
Taper,wick
Tardily,late
Target,prey
Temper,sulk
Tempt,lure
Terror,brat
Test,exam
,quiz
Testament,will
Thermionic valve,tube
Thought,idea
Threads,duds
Three,trio
Threshold,door
Through,done
Throw,hold
Thrust,hurl
Thunder,roar
Tick over,idle
Tie-in,link
Tight,taut
Till,plow
Timber,tone
Time of day,hour
Time period,week
,year
Tipster,tout
Tire,bore
Title,deed
Toad,frog
Tonic,soda
Topographic point,zone
Torah,laws
Toss,flip
Tough,hood
,thug
Tower,loom
,silo
Town,burg
Trace,hunt
Track down,hunt
Tract,park
,site
Trademark,logo
Tramp,hike
,hobo
Transcript,copy
Transferred property,loss
Transmit,send
Transport,haul
Trash,scum
Travel,ease
,fall
,move
,ride
,sail
,sift
,step
,swim
,taxi
,tour
,walk
,wend
Treat,mock
Tree branch,limb
Trench,moat
Trial,test
Tribe,clan
Trickle,drip
Triumph,crow
Trot,lope
Trough,bowl
Truant,awol
Trunk,bole
Trussed,tied
Tsar,czar
Tube,pipe
Tuft,wisp
Turn over,roll
Turn up,fold
Turquoise,aqua
Tussock,tuft
Twenty-four hours,date
Twerp,twit
Twitch,jerk
US actor,drew
US film maker,ford
US lawyer,hays
Ugly,vile
Unbroken,kept
Uncommon,rare
Unconsciousness,coma
Undermine,cave
Undulate,roll
Unfastened,open
Unfortunate,jinx
Unfortunately,alas
Unmake,undo
Unmannerly,rude
Unnerve,faze
Unspoken,mute
Untamed,wild
Unwritten,oral
Upper,high
Upright,jamb
Urging,spur
Uterus,womb
Utter,hiss
,hoot
Utterance,ahem
,howl
,rasp
Valley,glen
Variety,form
,kind
,sort
Vascular plant,herb
,vine
Vast,huge
Vegetable,beet
Vehicle,sled
Venous blood vessel,vein
Verse form,poem
Vertebrate,bird
Vesicle,cyst
Vessel,bath
,boat
,bowl
,ship
Vine,hops
,kiwi
Violence,fury
Visionary,seer
Visit,chat
Visual communication,demo
Vocal,song
Void,null
Volcanic rock,lava
Volition,will
Volume,book
Vomit,barf
Vote,veto
Vulgarian,slob
Wagon,cart
Waistcoat,vest
Wale,welt
Walk,pace
,wade
Walking stick,cane
Wallop,wham
Want,lack
,need
Warm,fond
Wasted,bony
Watery,weak
Wave,perm
Way of life,path
Weak,puny
Weaken,wilt
Weaponry,ammo
,arms
,bomb
Wear,tire
Wear round,tack
Weary,tire
Wedge,shim
Wheel,roll
Whetstone,hone
Whiff,puff
Whimper,wail
Whir,purr
Whisker,hair
White House,exec
Whittle,pare
Whizz,zoom
Wilted,limp
Wind,fart
,gale
Window glass,pane
Wipe up,swab
Wither,fade
Withstand,defy
Woman,char
,lady
Wood,teak
Wood file,rasp
Woody plant,tree
Work,duty
,sour
Work over,beat
Worker,doer
,temp
Workplace,farm
Worry,fear
,fret
Worst,whip
Writer,poet
Wry face,pout
Yank,jerk
Years,days
Yesteryear,past
Yokel,hick
Young girl,lass
Young mammal,calf
,foal
,lamb
Zest,tang
Zoom,soar
Ability,power
Ablaze,afire
Ably,aptly
About,astir
Above the horizon,risen
Absolute,sheer
Absorb,steep
Academy Award,oscar
Accent,drawl
Accept,agree
Accessible,handy
Accommodate,adapt
Accomplice,decoy
Accord,allot
Accounting,audit
Accurate,exact
Ache,throb
Acknowledge,admit
Acknowledgment,aloha
Acquire,learn
Acquisition,skill
Acute,sharp
Address,cover
,treat
Adjust,adapt
,align
Administration,brass
Adult,grown
Adult female,woman
Adult male,stiff
Adventure,stake
Advertiser,adman
Affair,thing
Affected,moved
Affirm,claim
Affix,infix
Afflict,smite
Afford,yield
After,later
Aggregate,total
Agitate,shake
Agony,throe
Agree,match
Aides,pluto
Air embolism,bends
Airfoil,flaps
Alarm,alert
Alert,brisk
Allay,slake
Allow,grant
Alloy,steel
Allure,tempt
Also-ran,loser
Altogether,whole
Amalgamate,fused
,unify
Ambitious,pushy
Amiss,wrong
Ammunition,shell
Amply,fully
Amusing,comic
,funny
Analyze,parse
Anchorage,roads
Angel,saint
Angelic,sweet
Anger,wrath
Angle,slant
Angry,irate
Animal,beast
,biped
,giant
,larva
Animal disease,mange
Animal group,brood
,drove
Animal tissue,flesh
Animal trainer,tamer
Animate,liven
Announcement,banns
,edict
Annoyed,riled
,stung
,vexed
Annoying,pesky
Anorak,parka
Answer,reply
Antecedent,prior
Anticipation,fever
Antiquity,relic
Anxiety,angst
Anxious,eager
Apart,aside
Apologize,plead
Apostolic,papal
Appal,alarm
,shock
Apparatus,setup
Apparent,plain
Appeal,charm
,plead
Append,affix
Appliance,dryer
Appropriate,seize
Approval,cheer
Approximate,rough
Arbor,bower
Arced,bowed
Arching,arced
Ardent,fiery
Area,baulk
,scene
,waist
Argument,proof
Arise,rebel
Aristocrat,rajah
Armature,rotor
Armistice,truce
Army unit,corps
,squad
,troop
Aroma,scent
,smell
Around,about
Arouse,awake
,waken
Arrange,drape
Arrival,comer
Arrogate,claim
Artery,aorta
Articulation,joint
Ashen,woody
Aside,apart
Assassin,bravo
Assembly,coven
,forum
Assert,swear
Assertion,claim
Assertive,cocky
Assign,allot
Assisted,aided
Assorted,mixed
Assume,usurp
Assumed name,alias
Astern,abaft
Astonish,amaze
At or,aloft
At that place,there
Athlete,skier
Athletics,sport
Atom,grain
Attain,reach
Attempt,essay
Attire,dress
Audible,sonic
Auditory sensation,sound
Austere,stern
Auto,coupe
Automaton,robot
Automobile driver,racer
Avarice,greed
Average,modal
Avert,avoid
Aviator,flier
,pilot
Avoid,annul
,avert
Avoirdupois unit,pound
Award,grant
,honor
,prize
Awareness,sense
Away,aside
,forth
Awful,awing
Awkward,inept
Awry,askew
Axiom,maxim
Back,spine
,stake
Back street,alley
Badger,tease
Bait,decoy
Bake,broil
Balance,libra
Ball,chunk
Ballroom dancing,tango
Balm,salve
Baloney,drool
Bank,bluff
,trust
Banquet,feast
Bare,naked
Barker,pooch
Barrel,shook
Barrier,fence
Base hit,homer
Bash,brawl
Bask,enjoy
Basketball,hoops
Bastard,bogus
,phony
Bathroom,privy
Baton,billy
Battleground,field
Be born,hatch
Beak,snout
Beam,shine
Bear,bruin
Bearskin,busby
Beast,brute
Beat,metre
,pulse
Beat up,rally
Beauty,peach
Beauty shop,salon
Bedlam,chaos
Beef,gripe
Beefsteak,filet
Beefy,burly
,husky
Beeper,pager
Beer mug,stein
Before,ahead
Begin,start
Beginning,birth
Believe,think
,trust
Bell,chime
Bellied,bulgy
Bellybutton,navel
Bend,crimp
,stoop
,twist
Beneath,below
Besieging,siege
Bestir,rouse
Better,amend
,finer
Bevel,miter
,splay
Beverage,cider
Biddy,chick
Big cat,tiger
Bill,fiver
,flyer
,visor
Billow,heave
,surge
Bind,strap
Binding,valid
Bitchy,catty
Bite,chomp
,munch
,snack
,sting
Bizarre,flaky
Black,angry
,bleak
,negro
Black music,blues
Blackened,smoky
Blast,shoot
,smash
Blaze,glare
Bleached,faded
Blink,flash
Blister,scald
Block,anvil
,parry
Blockhead,dunce
Bloodsucker,leech
Blow,boast
,drift
,float
,spoil
,waste
Blunder,blurt
,boner
,botch
,snafu
Blunt,frank
Board,plank
Board game,darts
Bobbin,spool
Bodily fluid,blood
,lymph
,serum
Body,corps
,torso
Body of water,ocean
Body part,organ
Boil,churn
Bole,trunk
Bone,ivory
,pearl
,skull
,tooth
Boodle,stops
Book,bible
,koran
,quran
Boom,blast
,gravy
Booth,stall
Booze,drink
Border,bound
,frame
Bordered,boxed
Bore,drill
,eager
Bosom,heart
Botany,flora
Bother,annoy
Bothered,fazed
Bottle,flask
Bouffant,puffy
Bouncing,peppy
Bound,limit
Bowler,derby
Brace,poise
Bracing,fresh
Braided,woven
Brand,steel
,sword
Brass,bugle
Bread,toast
Breadth,width
Break,burst
,crack
,pause
,split
Break out,erupt
Break up,calve
,sever
Breathe,choke
Breed,spawn
Breeze,cinch
Breezy,windy
Bright,happy
,smart
Bring,ferry
,fetch
,whisk
,wreak
Bring down,lower
Broad,clear
Broken,tamed
Brood,dwell
Brook,creek
Broom,besom
,sweep
Brother,buddy
,crony
Brotherhood,union
Brown bear,bruin
Brownie,pixie
Brush,copse
,sable
,sweep
Bubble,belch
Buff,lover
Bugger off,scram
Build,flesh
,frame
Building,hotel
,house
Bulb,onion
Bump,bulge
,knock
Bunch,clump
Bundle,sheaf
Buoyant,perky
Burgle,heist
Burial chamber,crypt
Burly,beefy
Burn,scald
Burp,belch
Burst,salvo
Bury,inter
Bush,shrub
Bust,break
,broke
Bust up,wrack
,wreck
Butch,macho
Buttery,soapy
Buxom,curvy
Buzzing,abuzz
By surprise,aback
Bypass,shunt
Cache,hoard
,stash
Cadger,mooch
Cage,hutch
Cagey,chary
Cake,patty
Calabash,gourd
Calcite,chalk
Calculator,adder
Call,phone
,shout
,visit
Call forth,evoke
Camp,lager
Candy,fudge
,taffy
Canine,hyena
Canoe,kayak
Canonical,basic
Cant,argot
,bevel
,lingo
Capital,stock
Carbohydrate,sugar
Card,tarot
Cardinal,eight
,fifty
,forty
,seven
,three
Care,worry
Care for,treat
Carpus,wrist
Case,event
,fount
Cast,retch
,stamp
,vomit
Catapult,sling
Catch,charm
,hitch
Category,class
Cautious,timid
Cavalry sword,saber
,sabre
Celebrated,known
Cell,cadre
Cement,putty
Cent,penny
Center,focus
,rivet
Central,focal
Century plant,agave
Ceramic,brick
Cereal,grain
,wheat
Chaff,straw
Chains,irons
Chalcedony,agate
Champion,whizz
Chancy,dicey
Channel,canal
Char,singe
,snuff
Character,fibre
Charge,blame
Charged,polar
Charming,magic
Chart,graph
Chartered,hired
Chase,trail
Chasm,abyss
Chatty,gabby
,newsy
Cheap,gaudy
,tacky
,tinny
Cheat,welsh
Check,assay
,baulk
Cheeky,brash
Cheep,chirp
Cheery,sunny
Chemical element,argon
,boron
,metal
,radon
,xenon
Cheque,check
Chic,smart
,swank
Chick,biddy
Chicken,biddy
,capon
Child,minor
Chilling,scary
Chink,click
Chip,fleck
,scrap
Chip at,carve
Chips,fries
Chirp,tweet
Chocolate,cocoa
Chocolate tree,cacao
Choice,prime
,tasty
Choler,anger
Choose,elect
Choppy,jerky
Chorus,choir
Chromatic,brown
,green
,tawny
Chubby,plump
Chunky,dumpy
,lumpy
,squat
Church,abbey
Cinch,girth
Circle,roach
Circumference,girth
Cite,quote
Citrus,lemon
City manager,mayor
Civil rights leader,parks
Clamor,blare
Clang,crash
Clangor,clash
Clapper valve,clack
Clappers,bones
Class,caste
,grade
Classical music,opera
Classy,swish
Claw,talon
Clay,adobe
Clean,blank
,moral
,plumb
Cleaning implement,broom
Cleanse,bathe
Clearing,glade
Cleave,split
Cleft,crack
Clemency,mercy
Clever,cagey
,canny
Clinch,clamp
Clip,prune
Clique,junta
,mafia
Cloak,shawl
Close,equal
Closely-held,owned
Cloth covering,skirt
Clothe,dress
Cloudy,murky
Clowning,prank
Club,guild
Clump,plunk
Clumsy,gawky
Cluster,bunch
Clutch,seize
Coach,tutor
Coal,ember
Coal-black,sooty
Coast,glide
Coat,glaze
,paint
Cock,strut
Coconut,copra
Coffee,decaf
Cogent evidence,proof
Cogitate,think
Cognisant,aware
Coil,calyx
Cold,dusty
,stale
Colicky,gassy
Colorless,waxen
Combine,merge
Come,occur
,total
Come in,enter
Come up,arise
Comedian,joker
Comfort,quilt
Comfortable,homey
Command,order
Comment,input
Commerce,trade
Common,green
,usual
Common people,folks
Communicate,greet
,relay
,write
Communion table,altar
Company,party
Compare,liken
Compartment,cabin
,stall
Complain,bleat
Complete,ended
,utter
Compose,write
Composition,paper
,paste
,piece
Compound,dimer
,oxide
Comprehend,grasp
,savvy
Compunction,guilt
Computer scientist,gates
Concatenation,chain
Concern,refer
,worry
Concoct,hatch
Concoction,dough
Concur,agree
Condemn,decry
Condiment,salsa
,sauce
Conferrer,donor
Configuration,shape
Confine,limit
Confusion,babel
Congratulate,pride
Congratulations,kudos
Congregation,flock
Conifer,cedar
Connected with,naval
Connote,imply
Consider,weigh
Consist,dwell
Consort,choir
Constellation,aries
,virgo
Consternation,alarm
Construct,build
Contact,flick
Contact arm,wiper
Container,glass
,spoon
Contamination,taint
Contend,fight
Continue,cover
Contradict,belie
Control,steer
,valve
Convention,mores
Convey,bring
,thank
Conveyance,dolly
Cook,fudge
,roast
Cooked,burnt
,fried
Coon bear,panda
Copper-base alloy,brass
Copy,xerox
Coral reef,atoll
Cord,clews
Cordiality,amity
Corn,maize
Corner,niche
Corporation,tummy
Corpulent,obese
Correct,debug
,right
Corset,stays
Cost,price
Cotton,gauze
Council,synod
Couple,match
,mates
Courageous,brave
Course,class
,track
Court game,fives
Court-ordered,legal
Cover,cross
Covered,tiled
Covering,cloak
Crack,cleft
,sally
,super
Cracked,balmy
,batty
,nutty
Craft,guile
,trade
Craftily,slyly
Craggy,hilly
Cramp,spasm
Cranky,testy
Crash,clang
,clank
Cravat,ascot
Crawl,creep
Crazy,loony
Creation,world
Creator,maker
Creek,brook
Creep,crawl
,sneak
,spook
Crew,bunch
Crime,fraud
Criminal,crook
,felon
,thief
Crimp,pinch
Crimson,blush
,flush
Cringe,quail
,wince
Crisp,nippy
,sharp
,terse
,toast
Critical,vital
Cross,fussy
Crouch,squat
Crude,stark
Crumb,skunk
Crumble,decay
Crunch,grind
Crusty,gruff
Crying,tears
Crystal,twins
Cuckoo,goose
Cult,craze
,furor
Cunt,bitch
Curious,funny
Curiously,oddly
Curse,swear
Curtain,drape
Custody,hands
Custom,habit
Customer,taker
Cut down,slash
Cut into,delve
Cut of meat,steak
Cut of pork,bacon
Cutting,edged
Cycle,hertz
Daemon,devil
Damp,moist
Dance music,conga
,polka
Dark,moody
,night
Dash,daunt
,scare
,smash
Dashing,natty
Date of reference,epoch
Day-after-day,daily
Daze,shock
Dazed,foggy
Dead,slain
Deadly,toxic
Deal,allot
,batch
,spate
,stack
Dear,honey
Death,dying
,grave
Debate,argue
Debonair,suave
Decide,judge
Decline,decay
Decompose,decay
Decorate,inlay
Decrease,taper
Decreased,bated
Deduce,infer
Deep,thick
Deepness,depth
Deer,moose
Defamation,libel
,names
Defect,fault
Defender,guard
Defenseless,naked
Deference,props
Deformation,shear
Degree,depth
,level
,stage
Dehydrated,dried
Deity,saint
Dejection,feces
,stool
Delicious,yummy
Delivery,pitch
Deluge,flood
Demolished,razed
Demonstrate,prove
Dentition,teeth
Deport,exile
Deposit,stick
Deprive,strip
Descend,crash
,deign
Describe,trace
Deserve,merit
Deserving,worth
Design,decal
,motif
,weave
Designate,label
Desire,greed
Despise,scorn
Despised,hated
Despite,scorn
Destiny,karma
Destitute,needy
Detail,point
Detain,delay
Detected,heard
Determinate,fixed
Determine,shape
Deuce,devil
Develop,arise
,train
Devil,demon
,fiend
,satan
Diacritical mark,tilde
Dialogue,talks
Diaper,nappy
Difficulty,bitch
Diffuse,imbue
Dig into,probe
Dingy,grimy
Dining car,diner
Diplomat,envoy
Direct,exact
,guide
,steer
Direction,focus
Dirt,grime
Dirty,slime
Disbelieve,doubt
Discipline,field
Discoloration,stain
Disconcert,upset
Discourage,deter
Discover,learn
Disgrace,shame
Dish,chili
,curry
,pasta
,pizza
,salad
,sushi
,viand
Dislodge,shift
Dismissed,fired
Displacement,shift
Display,sight
Disqualify,unfit
Dissipation,waste
Distant,aloof
Distort,wring
Disturb,upset
Disturbed,crazy
Divert,amuse
Divide,halve
,split
Dizzy,giddy
,woozy
Dock,wharf
Doctor,quack
Doctrine,credo
,creed
Dodge,evade
,hedge
,skirt
Dogma,tenet
Domain,arena
,world
Domestic ass,burro
Domestic cat,tabby
Dominating,bossy
Doomed,fated
Double,twice
Dozens,heaps
,loads
,rafts
,scads
,slews
Drag,scuff
,trail
Dragnet,trawl
Drain,sewer
Drawers,pants
Drench,souse
,swamp
Dress,frock
,primp
Dressed,robed
Dried fruit,prune
Drive,labor
,motor
,repel
Drop,cliff
,spend
Dropsy,edema
Drugged,doped
Drum,bongo
Drunk,rummy
Drunken,boozy
Drying agent,drier
Duck,drake
Dude,dandy
Dummy,booby
Dumps,mopes
Dumpy,pudgy
,tubby
Dungaree,denim
Duster,smock
Dwarf,gnome
Dwell,brood
Dwelling,condo
Dying,death
Earth,globe
Ease,allay
Easy,comfy
Eat noisily,slurp
Eater,diner
Ebony,sable
Eccentric,flake
Echo sounder,sonar
Ecru,beige
Eddy,swirl
Edge tool,knife
,razor
Edgy,jumpy
Edible fruit,berry
,grape
,melon
Effervescent,fizzy
Effusive,gushy
Eglantine,briar
,brier
Eiderdown,duvet
Eject,evict
Elect,elite
Elector,voter
Electrical discharge,spike
Electrode,anode
Electronic equipment,modem
,phone
Elegant,ritzy
Elementary particle,quark
Embarrass,abash
Emblem,badge
Emissary,envoy
Emit,utter
Employee,clerk
,gofer
Enchantment,spell
Enchantress,siren
,witch
Encouragement,boost
Ending,omega
Endorsement,blurb
Energy,vigor
Enjoy,revel
,savor
Enlighten,edify
Enlist,draft
Enter,enrol
,infix
Entice,tempt
Entire,total
Entirely,alone
Entry,debit
,debut
Environment,parts
Envy,covet
Episode,drama
Equal,match
,quits
,rival
Equine,horse
,zebra
Equipped,armed
Error,fault
Espouse,marry
Essential oil,attar
Establish,found
Estimate,gauge
Ethnic minority,maori
Eulogy,paean
Euphony,music
Evade,elude
Evaluate,judge
Even-toed ungulate,camel
,llama
,swine
Evil spirit,bogie
Examine,probe
,study
Excavation,ditch
Exceed,outdo
Except,demur
Excess,extra
Exclude,eject
Exercise,usage
Exhaust,fumes
Exhausted,spent
Exhibition,rodeo
Existence,being
Exotic,alien
Expanse,sheet
Expect,await
Expectorate,cough
Expedition,jaunt
Expert,adept
Expiate,atone
Expiry,death
Explode,burst
Exploitation,using
Express,imply
,raise
,sneer
,utter
Express joy,laugh
Extension,annex
Extensive,broad
Extremely,super
Extremist,ultra
Exudate,latex
Fabric,baize
,batik
,cloth
,khaki
,linen
,pique
,rayon
,satin
,serge
,tweed
Fabrication,lying
Fact,truth
Faction,cabal
Factor,agent
Failing,flunk
Faint,swoon
Fair,bonny
Fake,fraud
Fallible,human
Famous,famed
,noted
Fan-leaved,leafy
Fanatic,rabid
Fantastic,antic
Farm,dairy
Fashion,style
Fast,quick
,rapid
,tight
Fast one,trick
Fasten,clamp
,latch
Fastness,speed
Fateful,fatal
Father,beget
Fatuous,inane
Fault,blame
,error
Favorable,lucky
Favored,loved
Faze,unman
Fear,dread
Feat,stunt
Feather,plume
Featured,faced
Feeble,faint
Feeder,eater
Feel,sense
Feeling,pride
,shame
Felicitous,happy
Fell,cruel
Female,filly
Fence,hedge
Fiber bundle,nerve
Fiction,fable
,novel
,story
Fiddle,shirk
Fidgety,itchy
Figure,digit
,fancy
Fillip,bonus
Film,movie
Finances,funds
Find,incur
Fine art,dance
Finger,thumb
Fire,blaze
,evoke
,flame
,flare
Fire-raising,arson
Firearm,rifle
Fish,smelt
,trout
Fishing line,trawl
Fixed,taped
Flag,droop
Flamboyant,showy
Flare,erupt
Flash,jiffy
,scoot
Flashlight,torch
Flashy,jazzy
Flat,bland
Flatness,matte
Flaxen,sandy
Fleet,swift
Flexible joint,hinge
Flicker,spark
Fling,spree
Flip,pitch
Floater,spots
Flog,slash
Flooded,awash
Floor,shock
Flora,plant
Floral leaf,petal
Florid,ruddy
Flout,scoff
Flow,flush
Flower,aster
,bloom
,daisy
,peony
,poppy
Flower bud,clove
Flower child,hippy
Fluffy,downy
Fluid,runny
Flume,gulch
Fly ball,liner
Fly-by-night,shady
Foam,froth
,spume
Foggy,dazed
Fold,close
Folk,tribe
Follow,adopt
,trace
,watch
Foodstuff,flour
,juice
Foolish,dopey
Foolishness,folly
Football,rugby
Footing,terms
Footwear,flats
Force,brunt
,impel
,staff
Force out,evict
,gouge
Forecast,augur
Forego,waive
Foreign,alien
Foreigner,alien
Foremost,first
Forest,grove
,woods
Fortunate,lucky
Fossil,fogey
Foul,fetid
,funky
Fouled,afoul
Foundation,basis
Fragment,shard
Framework,grate
,model
Frantically,madly
Fraud,faker
French pancake,crepe
Frenzied,manic
Frequently,often
Fresh,newly
,novel
,sassy
Freshness,crust
Fret,chafe
,choke
Friend,amigo
,roomy
Fries,chips
Frighten,scare
Frivolity,fluff
Frock,dress
Frogman,diver
Frost,icing
Froth,spume
Frothing,foamy
Frown,scowl
Fruit,acorn
,olive
Fruit tree,mango
,peach
Frumpy,dowdy
Fume,smoke
Function,serve
Funny,fishy
Furniture,table
Fury,wrath
Fuss,tizzy
Gain,reach
Gallant,proud
Gallantry,valor
Gallery,salon
Gambling,wager
Game,cards
Gamete,sperm
Gangling,lanky
,rangy
Gangway,aisle
Garden tool,mower
Garment,burka
,burqa
,scarf
,shirt
,silks
,weeds
Garret,attic
Gash,slash
Gastropod,conch
,snail
Gather,amass
Gathering,crowd
Gaze,stare
Gelatin,aspic
,jelly
Genius,flair
Gentile,pagan
Gentleman,valet
Geological formation,beach
,delta
,shore
Gesticulate,shrug
Get up,arise
Ghost,haunt
Giant,jumbo
,whale
Giddy,dizzy
Gift,dowry
,endow
Gimlet,auger
Gimmick,gizmo
Girl,belle
,bimbo
Give up,spare
Give way,yield
Glass,chalk
,pyrex
Glaze,candy
Gleam,shine
Glee,mirth
Glimmer,gleam
Glossy,shiny
Glow,gleam
Glower,glare
Glue,paste
Gnaw,erode
Go away,leave
Go over,check
Godly,pious
Golf course,links
Gonad,ovary
Gone,kaput
Good,solid
Good fortune,fluke
Goodbye,adieu
Goofy,silly
Gospel,creed
Govern,reign
Grab,catch
Grace,adorn
Grade,level
Gradient,slope
Grammatical category,tense
Grand,lofty
Grant,allow
,award
Granted,given
Granular,mealy
Graphic,vivid
Grasp,clasp
Grate,gnash
,grind
Grave,sober
Great,nifty
Grieve,mourn
Grill,broil
Grim,stern
Grimace,smile
Grimy,dingy
Grin,smile
Grinder,molar
Gripes,colic
Groom,shave
Gross revenue,sales
Grouch,crank
Ground,basis
,earth
Growth,polyp
,tumor
Grub,cadge
Grumble,growl
Guarantee,vouch
Guess,think
Gush,spout
Gustatory perception,taste
Gutter,sewer
Gymnastic apparatus,rings
Habit,frock
Habitation,aerie
Hack,whoop
Hack driver,cabby
Haemorrhoid,piles
Hairdo,roach
Hairy,furry
Hall,foyer
,lobby
,manse
Hammer,forge
Hammock,knoll
Hand,hooks
Handbag,purse
Handkerchief,hanky
Handle,treat
,wield
Hang,knack
Hank,skein
Hard worker,slave
Hard-core,loyal
Harden,inure
Hardship,rigor
Harmony,peace
Harvest,glean
Hassle,beset
,harry
Haunt,stalk
Haven,oasis
Hazy,fuzzy
,misty
Head,chief
Headlong,hasty
Health professional,nurse
Hear,retry
Hearsay,rumor
Heart,nerve
Heartache,grief
Hearten,cheer
Hearty,lusty
Heatedly,hotly
Heather,broom
Heavy,dense
Heel,hound
Hell,blaze
Hello,howdy
Help,avail
,serve
Helping,drink
Hemorrhage,bleed
Herb,anise
,basil
,thyme
,viola
Herd,crowd
Heroic,grand
Hesitate,pause
,waver
Hick,yokel
High,upper
Higher up,above
Hike,boost
,tramp
Hill,butte
,mound
Hinge joint,elbow
Hint,tinge
,trace
Hirsute,hairy
Hitch,thumb
Hoard,cache
Hoarder,miser
Hoax,fraud
Hobo,tramp
Hold on,grasp
Hollow,empty
Home,plate
Honeyed,sweet
Honor,award
,glory
Horde,drove
Horizontal surface,floor
Horn,trump
Horse-drawn vehicle,sulky
Host,emcee
,horde
Hot cereal,grits
House,cabin
,villa
Hovel,hutch
,igloo
,shack
Hover,poise
Howdy,hello
However,still
Huddle,cower
Huff,snort
Hulk,tower
Humble,abase
Humorous,droll
,witty
Hump,hunch
Hunt,poach
Hunting dog,hound
Hurdle,vault
Hurry,haste
Husk,bract
Hutch,hovel
Iciness,chill
Icky,gooey
Idealize,deify
Idiot,moron
Igneous,fiery
Imagination,dream
Imagine,dream
,guess
Imbibe,drink
Immature,young
Immortal,deity
Imperial,regal
Impersonator,mimic
Impertinence,cheek
Impertinent,saucy
Impetus,drift
Implement,flail
,stick
Implementation,means
Import,spell
Imposing,noble
Improper,wrong
Impurity,dross
Incident,scene
Incise,notch
Incline,slope
Inclined,prone
Incorrect,wrong
Increase,raise
,swell
,widen
Indentation,cleft
Indicate,point
Indicator,index
Indistinctly,dimly
Individualist,loner
Induce,cause
Inevitably,needs
Inexpensive,cheap
Infantile paralysis,polio
Infectious disease,mumps
Infinite,space
Inflexible,rigid
Inflict,foist
Influence,force
Influence peddler,fixer
Information,datum
Inhabitant,asian
Injure,shoot
Inkiness,black
Inlet,fjord
Insect,louse
Inspect,audit
Instruction,macro
Insurgent,rebel
Integrity,unity
Intend,slate
Intense,acute
Interest,stake
Intermingle,blend
Internal,inner
Internal organ,liver
Interpreted,taken
Interrupt,break
Intestine,bowel
Intone,chant
Intoxicate,elate
Intoxicated,drunk
Intractable,balky
Introduce,debut
Introduction,entry
Inventory,stock
Invest,crown
Involved,mired
Iota,shred
Irrigation,enema
Irritant,thorn
Irritation,pique
Isolated,stray
Issue,topic
Italic,latin
Item,piece
,token
Itinerant,gypsy
Jail,clink
,pokey
Jazz,bebop
Jazz band,combo
Jewel,pearl
Jeweled,beady
Jewelled headdress,tiara
Jewelry,bling
Jinni,genie
Join,unite
Joint,roast
Jolly,chaff
,merry
Jostle,shove
Journal,diary
Judge,label
Jumble,addle
Jumbo,giant
Jump,bound
,caper
Jump for joy,exult
Jury,panel
Justice,judge
Keen,sharp
Keyboard instrument,piano
Keyed,tonal
Kill,lynch
,shoot
Kin group,totem
Kindling,spunk
Kindness,favor
King,baron
Kingdom,fungi
Kink,crick
,frizz
Kinsman,uncle
Kinswoman,niece
Knock,smash
Knot,gnarl
Laborer,miner
Lace,twine
Laconically,drily
,dryly
Ladder,ravel
Laddie,sonny
Lady,madam
Lake,bayou
Lament,dirge
,elegy
Lance,spear
Land,acres
,realm
Language,lyric
,words
Larceny,petty
Large,bulky
,great
Large intestine,colon
Lariat,lasso
Lark,frisk
Larva,nymph
Lash,thong
Last,final
Late,tardy
Later,after
Lavender,lilac
Lavish,plush
Lay in,store
Layer,crust
Laziness,sloth
Leaf,blade
,flick
,frond
Leaf-book,codex
Learn,teach
Leather,suede
Leaven,yeast
Leaving,going
Lecture,chide
,scold
Ledge,shelf
Leer,sneer
Lengthwise,axial
Lesion,ulcer
,wound
Lesson,moral
Let out,widen
Letter,alpha
,gamma
,sigma
,theta
Level,floor
,grade
,layer
Lever,prise
Lift,filch
,hoist
,raise
,swipe
Ligature,tying
Light,scant
,spark
,torch
Light-haired,blond
Lighter,barge
Likable,liked
Likewise,alike
Limb,bough
,stick
,thigh
Limpid,lucid
Line,crest
,curve
Linen,doily
Linger,hover
Lining,liner
Liquid,water
Liquor,booze
,vodka
List,codex
Little,short
,small
Littoral,sands
Live,dwell
,exist
Load,cargo
,stack
Loaded,laden
Loafer,idler
Loathe,abhor
Locale,venue
Lodge,tepee
Long,yearn
Long time,years
Look,sound
Loop,bight
Loose,slack
Lord,baron
Lotto,bingo
Loudly,aloud
Loudness,glitz
Lounge,couch
Love,adore
Low-water mark,nadir
Lower,frown
Lukewarm,tepid
Lull,letup
Luminous,aglow
Lurch,prowl
Lurk,skulk
,tarry
Lust,crave
Luster,sheen
Machine,motor
,wheel
Made-up,paved
Magnitude relation,ratio
Mahogany,sepia
Main,briny
,chief
Maintain,exert
,wield
Maize,lemon
Make noise,blast
Male,macho
Malice,spite
Mallet,gavel
Mama,mommy
,mummy
Mammary gland,udder
Manager,coach
Manful,manly
Mansion,manor
Map collection,atlas
Mark,caret
,chump
,ditto
,label
Marker,cairn
Mask,cloak
Mass meeting,rally
Match,equal
Mature,ripen
Maxim,axiom
Mayhem,havoc
Meal,lunch
Means,wings
Measuring instrument,radar
Measuring stick,ruler
Meat,jerky
Medium,album
Medium of exchange,money
Meeting,forum
Member,penis
Membrane,tunic
Mendicant,friar
Mentality,brain
Mention,refer
Meow,miaow
Merchant,baker
Merge,unify
,unite
Merry,jolly
Metal,alloy
Metric capacity unit,liter
,litre
Metric linear unit,meter
Metric weight unit,carat
,tonne
Microorganism,virus
Military unit,enemy
Minded,given
Mineral,beryl
,borax
Minibike,moped
Minor,child
Misgiving,qualm
Mistaken,false
Misuse,abuse
Mitt,glove
Mix up,stump
Mixed drink,toddy
Mixture,matte
Moan,groan
Mobilise,rally
Model,mould
Moderate,mince
Moisten,baste
Moldy,musty
Mole,jetty
Molting,moult
Monetary unit,franc
Money handler,payer
Monotone,drone
Monster,freak
Mood,humor
Mopes,dumps
Moral principle,ethic
Morning,sunup
Moron,idiot
Mortise joint,ankle
Mosey,amble
Motif,theme
Motor,drive
Motor vehicle,truck
Mount,climb
Mouse,creep
Mouth,speak
Moving,afoot
Muck,slime
Multiplication,times
Multitude,laity
Mummy,mamma
Muscle,brawn
Musical composition,suite
Musical notation,stave
Musician,piper
Musty,moldy
Mythical monster,troll
Name,title
Nanny,nurse
Narcotic,opium
Narrative,story
Nation,dutch
,irish
,swiss
Native bear,koala
Nativity,birth
Natural elevation,ridge
Navigate,pilot
Nether,under
Netting,gauze
Nettle rash,hives
Neural structure,brain
Neutral,inert
Newlywed,bride
Nincompoop,ninny
Noise,clack
Nose,snout
Not asleep,awake
Not at all,never
Not back,front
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
Not long,short
Not loose,tight
Not lost,saved
Not major,minor
Not meager,ample
Not minor,major
Not more,fewer
Not most,least
Not national,local
Not noisy,quiet
Not nonfat,fatty
Not north,south
Not plucked,bowed
Not quiet,noisy
Not rested,tired
Not robust,frail
Not rural,urban
Not same,other
Not separate,joint
Not sighted,blind
Not small,large
Not smooth,rough
Not sophisticated,naive
Not sour,sweet
Not south,north
Not stale,fresh
Not straight,curly
Not stupid,smart
Not tender,tough
Not tight,leaky
Not true,false
Not urban,rural
Not white,black
Note,chord
,pedal
Nothing,aught
Nowadays,today
Number,count
,quota
Numerical quantity,value
Nurse,nanny
Nutriment,puree
Oasis,haven
Oblivion,limbo
Obscure,befog
,vague
Occupation,sport
Octet,eight
Ocular,optic
Odd-toed ungulate,rhino
Oddity,curio
,quirk
Odor,smell
Offence,crime
Offend,appal
Office,berth
Official,timer
Offspring,child
Oink,grunt
Okra,gumbo
Old age,years
Once more,again
Ooze,exude
Open,overt
Opening,chasm
Operate,drive
Oppose,fight
Opposite,polar
Opposition,enemy
Oppress,crush
Optical device,laser
Oral cavity,mouth
Orange yellow,ocher
Orchard,grove
Ordain,enact
Order,edict
,peace
Ordered series,scale
Ordinal,fifth
,ninth
,sixth
,tenth
Organ,gland
Organic compound,ester
,resin
Organic phenomenon,death
Orgy,binge
Orifice,mouth
Oscillate,hover
Out of practice,rusty
Outburst,salvo
Outcrop,belay
Outcry,yodel
Outfit,equip
,getup
Outline,draft
Output,yield
Outspoken,vocal
Outstanding,great
,owing
Overhang,eaves
Overlap,lapel
,share
Overseas telegram,cable
Oversight,lapse
Overturn,upend
Overwhelm,drown
Pace,tread
Pacing,tempo
Pack,carry
Paddle,spank
Pain,sting
Paint,rouge
Pan troglodytes,chimp
Panelist,juror
Pansy,sissy
Papa,daddy
Paper,crepe
Parcel,tract
Parched,baked
Parlance,idiom
Parody,spoof
Partake,share
Participant,groom
Participate,enter
Particular,picky
Partisan,bigot
Pass,croak
,notch
,occur
,spend
Passage,aisle
,shunt
,sinus
Passion,mania
Past,olden
Paste,wafer
Pasted,glued
Patch,while
Path,orbit
,route
,trail
Patriotic,loyal
Patronage,trade
Patter,spiel
Paunch,belly
Payoff,bribe
Peak,crest
Peasant,churl
Peep,cheep
Pelt,otter
Percentage,share
Percolate,leach
Perfect,ideal
Perhaps,maybe
Perianth,falls
Permit,allow
,trust
Persecute,purge
Persona,image
Perspiration,sweat
Perspire,sweat
Pertaining to,amino
,avian
Pesticide,spray
Phase,stage
Philosophy,logic
Phone,vowel
Photocopy,xerox
Photograph,frame
Physical phenomenon,cloud
Piazza,plaza
Pick,blame
,clean
,cream
Pick up,catch
Picture,image
,inset
,photo
,video
Picture element,pixel
Piece,patch
,slice
Piece of cloth,towel
Piece of paper,sheet
Piglet,piggy
Pigment,paint
Pile,stack
,stilt
Pinch,tweak
,tweet
Pinched,nasal
Pinion,quill
Pink,coral
Pinpoint,speck
Pipe,riser
Piquant,salty
Place,niche
,shoes
,stead
Placeholder,proxy
Plain,sheer
Plait,pleat
Plane figure,conic
Plank,board
Plant,embed
,works
Plant fiber,straw
Plant louse,aphid
Plant part,stump
Plastic,vinyl
Plate,frill
Platitudinous,corny
Play,bandy
,bring
,dally
,drama
Player,actor
Playfulness,humor
Playing card,trump
Pledged,sworn
Plot,patch
Plucky,gutsy
Plug,punch
Plume,preen
Plus,asset
Pocket,pouch
,scoop
Poem,haiku
Poetry,verse
Pointer,arrow
Poise,brace
Poison,toxin
Poke,pound
Police,posse
Police van,wagon
Policeman,bobby
Polite,civil
Pollutant,halon
Polyhedron,prism
Pool,kitty
Poor people,needy
Poorly,badly
Poplar,aspen
Popular music,disco
Populate,lodge
Porcelain,china
Porridge,gruel
Portly,stout
Poser,model
Position,place
,polls
,right
Possessor,owner
Potty,tipsy
Pouch,bulge
Pounce,swoop
Pound,thump
Power,might
Powerful,hefty
Prance,strut
Precious stone,jewel
Precipitation,sleet
Prefer,favor
Preference,taste
Premier,prime
Prepare,groom
,train
Present,stage
,today
Preservative,spice
Pressure,force
Pretence,guise
Pretend,feign
Prey,raven
Priest,vicar
Primitive,naive
Prise,jimmy
,lever
Privacy,bosom
Prize,booty
Proclaim,exalt
,extol
Prod,nudge
Professorship,chair
Projection,cleat
,prong
Proletariat,labor
Prompt,ready
Promptly,quick
Propel,throw
Prophet,manes
Proportion,ratio
Proposer,mover
Proposition,lemma
Proprietor,owner
Proscenium,apron
Prospect,scene
,vista
Prostrate,prone
Protected,saved
Protection,aegis
Protective covering,armor
,mulch
Protective garment,apron
Proverb,adage
Provide,cater
Province,state
Public transport,train
Publish,issue
,print
,write
Puff,whiff
Puff up,swell
Puffy,gusty
Pugilist,boxer
Puke,crumb
Pull,clout
Pulse,throb
Pump,heart
Pumped,wired
Punctuation,comma
Pungent,acrid
Punishable,penal
Purchaser,buyer
Purgative,aloes
Puritan,prude
Purple,mauve
Purr,whirr
Purse,pooch
Pursuit,hobby
,quest
Push,shove
Push forward,barge
Put out,douse
Quarter,stern
Quartz,topaz
Queen,tabby
Quench,quell
Question,query
Quibble,cavil
Quick,agile
Quickly,apace
Quiet,muted
Quinine water,tonic
Quintessence,ether
Quit,cease
Quiver,chill
,quake
Race,speed
Rack,gouge
Racket,noise
Radical,basal
,group
Radio,tuner
Radius,spoke
Rage,storm
Raid,foray
Rainbow fish,guppy
Raise,bless
Rake,blood
Range,array
,graze
,scope
,stove
,stray
Rascal,rogue
Rather,kinda
,quite
Reach,range
Reaction,taxis
Reality,world
Really,truly
Reason,argue
Rebroadcast,rerun
Rebuff,repel
Reception,levee
Recess,inlet
Recipient,payee
Reckoning,tally
Recognise,greet
Reconnoiter,scout
Recovered,cured
Recycle,reuse
Redbreast,robin
Reduce,quash
Reek,stink
Reflect,shine
Refute,rebut
Regenerate,renew
Regretful,sorry
Regular,timed
,usual
Reimbursement,costs
Reincarnate,renew
Reinforced,built
Reject,spurn
Relieved,eased
Religion,faith
Religious song,carol
Relinquish,forgo
Relish,gusto
Reluctance,sloth
Reluctant,loath
Rent,lease
Repair,haunt
Repeat,recur
Repose,peace
Representation,image
Representative,agent
Repulse,repel
Rescue equipment,chute
Rescuer,saver
Residence,abode
Resplendence,glory
Respond,react
Rest,kneel
,perch
,roost
,stand
Restaurant,grill
Restrained,quiet
Restraint,brake
Result,ensue
Return,repay
Reverent,godly
Review,recap
Revise,amend
Revolve,orbit
,wheel
Reward,honor
,wages
Rhyme,verse
Ribbon,medal
Rich,ample
Richly,amply
Rickety,shaky
Ricochet,carom
Ride,taunt
Righteousness,piety
Rigid,fixed
Rime,frost
,rhyme
Ringer,clone
Ripening,aging
Risk,peril
Rival,comer
River horse,hippo
Road,byway
Roadster,buggy
Rock,stone
Rock drill,borer
Rocky,stony
Rodent,mouse
Roll,bagel
,whorl
Roll of tobacco,cigar
Room,seats
Rooms,suite
Rotate,splay
Rotten,lousy
Rough,bumpy
,harsh
,raspy
,uncut
Roughage,fiber
Round,cycle
,purse
,stave
,troll
Rout,gouge
Rubber-base paint,latex
Rubbish,trash
,tripe
Rubric,gloss
,title
Ruff,frill
Rugged,tough
Rule,bylaw
,canon
,reign
Rummy,drunk
Run off,elope
Run out,drain
Rush,hurry
,surge
Sable,ebony
Sacked,raped
Sacred text,psalm
Sail,royal
,sweep
Sailing vessel,ketch
,sloop
Saint,angel
,ideal
Saint Nick,santa
Salamander,poker
Saloon,sedan
Saltwater,brine
Sandbank,shoal
Sapphire,azure
Sarcasm,irony
Sashay,sidle
Satisfaction,pride
Sauce,gravy
Sausage,blimp
Save,spare
Savior,jesus
Savor,taste
Saw logs,snore
Scabrous,scaly
Scale,index
Scant,skimp
Scare,panic
Scarf,stole
Science,skill
Scoff,flout
Scope,gamut
Scorch,singe
Score,eagle
,tally
Scour,scrub
Scratch,clams
,dough
Scrawny,weedy
Screech,creak
Screen,sieve
Scrub,scour
Scruffy,seedy
Seafood,squid
Sealant,caulk
Seamed,lined
Sear,parch
Search,frisk
,scour
Seashore,coast
Seat,bench
,chair
,stool
Seaweed,wrack
Second joint,thigh
Secondary,petty
Secretion,mucus
Sedate,staid
Sediment,dregs
Seemliness,grace
Seize,wrest
Semidarkness,gloom
,shade
Senior,elder
,older
Sense organ,optic
Sententious,pithy
Sentimental,hokey
,mushy
Separate,break
Septet,seven
Seraglio,harem
Series,cycle
Seriously,badly
Serpent,snake
Shabby,ratty
,tatty
Shade,ghost
Shadow,dwarf
Shaft,lance
Shaggy,bushy
Shake,trill
Shallow,shoal
Shank,waist
Sharp,crisp
Sharpen,strop
Shears,snips
Sheathed,cased
Sheer,filmy
Sheet,panel
,plane
,plate
Shelf,ledge
Shell,crush
Shift,budge
,lurch
,pitch
Shine,blaze
,gleam
,glint
Shiner,mouse
Shocking,lurid
Shoot,bogey
Shop,store
Shop assistant,clerk
Shorebird,snipe
Short,brief
Shout,whoop
Shove,stuff
Show,usher
Showery,rainy
Shrimp,prawn
Shrub,heath
,lilac
,yucca
Shut,close
Sick person,leper
Side,front
Signified,sense
Silent person,dummy
Silica,flint
Silly,goofy
,wacky
Similar,alike
,quasi
Simper,smirk
Simulate,feint
Sing,croon
Singer,basso
Singing voice,tenor
Skid,slide
Skilled worker,tuner
Skin,scalp
Sky pilot,padre
Slack,abate
,slump
Slant,angle
Sleek,silky
Slender,lithe
Slick,sleek
Slide,chute
Slip,gaffe
,steal
,strip
Slipperiness,slick
Slither,slide
Slogan,motto
Slop,spill
,swill
Sloppy,baggy
,boggy
,muddy
,soggy
Slouch,slump
Sluggish,sulky
Slumber,sleep
Smack,spank
Small,lowly
Small boat,canoe
,skiff
Small person,pygmy
Smell,aroma
,odour
Smut,crock
Snake,auger
,viper
Snake eyes,craps
Snap,click
Snare,noose
Sneering,snide
Snivel,whine
Snow leopard,ounce
Sober,grave
Social,mixer
Sofa,divan
Soft,piano
Soil,gumbo
Soiled,dirty
Solid,glass
Solo,alone
Song,ditty
,oldie
Sorted,sized
Sound,audio
,bleep
,clang
,clank
,clink
,crack
,legal
,noise
,splat
,swish
,twang
,voice
,whirr
South,dixie
South soldier,smuts
Southpaw,lefty
Space,angle
,flies
Spacious,roomy
Spasm,cramp
Spatter,swash
Specify,reset
Speed,hurry
Speedy,quick
Spin,whirl
Spindle,arbor
Spiritual being,angel
Spiritual leader,rabbi
Spite,venom
Splash,slosh
,slush
Split,burst
Sport,boast
Sports equipment,skate
Spot,patch
,place
Spread,ranch
,strew
Spring chicken,youth
Squash,crush
Squeeze,pinch
Squirt,spurt
Stacked,buxom
Staff of life,bread
Stag,snoop
Stage,phase
Stagger,lurch
Stairs,steps
Stake,wager
Stalk,haunt
Stall,booth
,kiosk
Stalwart,hardy
,stout
Start,begin
State of matter,phase
Stay,abide
,delay
Steady,brace
Stealing,theft
Steeple,spire
Steer,guide
Step,abuse
,stair
,tread
Stick,cling
,lodge
,wedge
Stick on,affix
Sticky,gummy
,muggy
,pasty
Stiff,rigid
Stir,churn
,touch
Stitched,sewed
Stock,banal
,breed
,broth
,tired
,trite
Stodgy,mossy
Stomach,belly
Stony,rocky
Stop,block
Storage space,cache
Straight line,chord
Strain,pains
,puree
,tense
Stratagem,dodge
Stratum,class
Straw,shuck
,wheat
Stray,drift
Stream,river
,swarm
Strength,force
,forte
Stretch,stint
Stretch out,crane
Strict,rigid
Strike hard,knock
String,beads
,cello
Stringed instrument,banjo
Strip,rifle
Student,pupil
Stuff,gorge
Stupefy,besot
Stupid,dazed
,klutz
Subject,incur
,theme
,topic
Subordinate,ruled
Subsidisation,grant
Substance,fluid
,stuff
Substantive,meaty
Subtraction,minus
Subunit,penny
Subway,metro
Suffering,agony
Suit,befit
Suite,rooms
Superior,abbot
Supernatural,eerie
,elfin
Supernaturalism,magic
Supply,issue
,offer
Support,shelf
Supported,based
Surpass,excel
Surprise,catch
Survey,study
Suspect,funny
Suspension,vapor
Suspicion,hunch
Suspicious,leery
Swamp,flood
Sway,swing
Sweat room,sauna
Sweet,candy
Sweetening,honey
,sugar
,syrup
Swelling,bloat
Swift,fleet
Swill,slops
Swim,float
Swirl,whirl
Switch,shift
Swivel,pivot
Symptom,fever
Synthetic resin,epoxy
Table,booth
,defer
,remit
Tabular array,table
Tacking,baste
Talk,shout
,snarl
,speak
Tall-growing,leggy
Target,clout
Tart,tangy
Tartan,plaid
Task,chore
Tasteless,campy
Tattling,leaky
Taxation,rates
Taxonomic group,genus
Team,squad
Tedious,wordy
Teem,swarm
Tell,order
,state
Temblor,quake
Temper,peeve
Tempest,storm
Tend,stoke
Tendency,trend
Tendon,sinew
Tenet,dogma
Termagant,shrew
Terminal,depot
,fatal
Termination,abort
Terrace,patio
Terrestrial planet,venus
Territorial division,shire
Terror,panic
Tertiary,third
Test,trial
Tested,tried
Testify,vouch
Tether,leash
Theme,motif
Therefore,hence
Thick,midst
Thicket,brush
Thief,ghoul
Thorax,chest
Thrash,flail
Thread,floss
Three-dimensional,cubic
Threescore,sixty
Threshold,brink
,verge
Throw,fling
,heave
Throw out,expel
Thrum,strum
Thrust,lunge
Thud,clunk
Thwack,smack
Tied,laced
Tilt,joust
Time,clock
Time of life,teens
Time period,epoch
,month
Timepiece,clock
Timid,mousy
Timidly,shyly
Tire,weary
Tired,weary
Tissue,weave
Title-holder,champ
Toast,goner
Toil,labor
Toilet,potty
Token,relic
Tomb,grave
Tonal,keyed
Tone,chant
,shade
Tongue,knife
Topographic point,mecca
Torture,agony
Toss,chuck
Touchy,huffy
Tough,bully
,chewy
,rowdy
Tour,visit
Tower,pylon
Track,rails
Tract,field
,oasis
Trade,craft
Trade name,brand
Trainee,cadet
Tramp,hiker
Trample,tread
Transfix,spear
Transplant,graft
Transport,carry
Trap,snare
Trapped,treed
Trapshooting,skeet
Travel,glide
,steam
,whine
Travel to,visit
Traveler,flier
,rider
Travesty,farce
Treadle,pedal
Treat,goody
,nurse
Treated,dosed
,fumed
Tree,arbor
,beech
,hazel
,maria
Trend,vogue
Triangle,wedge
Tribunal,court
Tricycle,trike
Trim,shave
,spare
Trinity,three
Trip,spark
Tripod,easel
Triumph,gloat
Trouser,chino
,cords
,denim
Trust,faith
Tuner,radio
Turf,sward
Turkey,joker
Turn out,prove
Tusk,ivory
Tweak,pluck
Twelve,dozen
Twiddle,swirl
,twirl
Twig,sprig
Twilight,dusky
Twist,braid
,weave
Twit,taunt
,twerp
Two-footed,biped
US architect,mills
US artist,johns
US soprano,sills
US vaudevillian,burns
Ugly,slimy
,surly
Unbend,relax
Uncanny,weird
Uncertainty,doubt
Unclothed,bared
Undefined,vague
Understood,tacit
Unemotional person,stoic
Unfashionable,dated
Unfasten,unzip
Unhappily,sadly
Unit of measurement,karat
Unite,merge
Unjustified,undue
Unlace,untie
Unmarried,unwed
Unpleasant person,cynic
Unreasoning,blind
Unrefined,crass
Unspecific,broad
Untidy,messy
Untroubled,quiet
Unwind,relax
Upper class,elite
Urge,press
Utter,cluck
,grunt
,heave
,snort
Utterance,laugh
Vague,faint
,wispy
Valley,gully
Vapors,blues
Variety meat,tripe
Variety show,revue
Vary,alter
Vascular tissue,xylem
Vaulted,domed
Vegetarian,vegan
Vegetation,brier
Velocity,speed
Ventilated,aired
Verity,truth
Vertebrate,fetus
Vessel,basin
,ladle
,yacht
Vibraphone,vibes
Victory,waltz
View,watch
Vilification,smear
Virtue,merit
Vision,sight
Visitor,guest
Visual communication,chart
,graph
Visual percept,sight
Visual property,color
Vitality,verve
Vocalisation,voice
Voice part,canto
Vortex,swirl
Wading bird,heron
,stork
Wagon,lorry
Wait,delay
Waiting line,queue
Waitress,bunny
Wakefulness,vigil
Walk,clomp
,march
,prowl
,slink
,stalk
,stamp
,stomp
Walking on air,bliss
Wall,gable
Wall painting,mural
Wallop,whack
Wand,baton
Wanderer,nomad
Warble,yodel
Ward,detox
,guard
Warhorse,steed
Warning device,alarm
Wash,rinse
Wasted,gaunt
Watch,guard
,vigil
Watchful,alert
Water,bilge
,slush
,urine
Watered-silk,moire
Waterfall,falls
Wave,pulse
,swash
Weak,faint
Weaken,blunt
Weakened,faded
Weakling,softy
Weapon,knife
Wearied,jaded
Wedge,chock
Weigh,count
Weight unit,catty
Wetland,marsh
,swamp
Wheat,spelt
Wheeled vehicle,wagon
Whelp,puppy
Whiff,sniff
Whinny,neigh
Whiskers,beard
White,ashen
,livid
,snowy
,tweed
White lily,lotus
White tie,tails
Whitish,milky
Wide,broad
Wild,angry
,risky
Winded,blown
Windlass,winch
Wing,flank
Wink,blink
Wipe out,erase
Wireless,radio
Wise,heady
Witch,crone
Withdraw,unsay
Without liveliness,dully
Witticism,humor
Woman,widow
Wont,habit
Wood,alder
,balsa
,birch
,maple
,pecan
Woodwind,flute
Woody,oaken
Woody plant,lupin
Work,knead
,serve
,solve
Work time,hours
Worker,wiper
Workman,mover
Works,deeds
,plant
World,earth
World-weary,bored
Worm,twist
Worn,drawn
,mangy
Worth,value
Wreck,crash
Writer,wells
Writing style,genre
,prose
Written record,entry
Wrong,amiss
Yellow-brown,amber
Yield,fruit
Youth subculture,beats
,punks
Zeal,ardor
Zoology,fauna
Abaft,astern
Abandon,desert
Abduct,kidnap
Abhor,loathe
Abominable,odious
Aboriginal,native
Abounding,galore
About,almost
,around
,nearly
Abroad,afield
Absorb,engulf
Absorbed,intent
Abundance,plenty
Accede,assent
Accent,stress
Accident,injury
Accompany,escort
Accord,treaty
Account,report
Accretion,backup
Achieve,attain
Achromatic,chalky
Acid,bitter
Acknowledgment,thanks
Acorn-shaped,formed
Acquiescence,assent
Acquisition,buyout
Acrimonious,bitter
Adage,byword
Adapt,adjust
Additive,linear
Address,litany
,speech
Adequate,enough
Adhesive,gummed
Adjust,attune
Admission,access
Adopt,borrow
Adorable,lovely
Adorned,inlaid
Adornment,tassel
Adrift,afloat
Adult male,geezer
,shaver
Advert,allude
Advise,notify
Advocate,preach
Affable,genial
Affair,matter
Affectionately,dearly
Affiliate,assort
Affirmation,avowal
Affix,prefix
Afield,abroad
Afloat,adrift
Afoul,fouled
Afraid,hunted
Agape,gaping
Agenda,docket
Agilely,nimbly
Agitate,foment
Agitation,unrest
Agree,accord
,concur
Agreement,unison
Agriculturalist,grower
Air out,aerate
Airfoil,rudder
Airplane,bomber
Alarm,dismay
Alcoholic,boozer
Alga,diatom
Alien,exotic
Align,adjust
Allay,quench
Allegory,emblem
Alleviation,relief
Allot,assign
Allow,permit
Allowance,leeway
Alloy,pewter
Ally,friend
Alone,lonely
,solely
,unique
Aloud,loudly
Alteration,change
Altercation,fracas
Alternative,choice
,option
Altogether,wholly
Amble,stroll
Ambrosia,nectar
Amply,richly
Anal intercourse,sodomy
Anchorite,hermit
Androgynous,unisex
Anew,afresh
Angel,backer
Anger,enrage
Angiosperm,flower
Angry,raging
Angular,angled
Animal,carnal
,female
Animal disease,creeps
,scours
Animal group,litter
Animal oil,tallow
Announce,report
Annoy,bother
,nettle
Annoyed,miffed
,peeved
,pissed
Annual,yearly
Annular,ringed
Anomaly,albino
,misfit
Antagonism,enmity
Antenna,feeler
Anticipate,expect
Anticlimax,bathos
Antler-like,horned
Anxiety disorder,phobia
Anyhow,anyway
Anyway,anyhow
Appalled,aghast
Apparatus,burner
Appeal,invoke
,prayer
Appear,emerge
Appearance,beauty
Applicant,bidder
Application,tiling
,waxing
Apply,employ
Appointment,naming
Appraise,survey
Apprehensive,uneasy
Approach,access
,avenue
Approval,favour
Aquiline,hooked
Arachnid,spider
Arbiter,umpire
Arbitrary sign,symbol
Arch,impish
,instep
Archer,bowman
Ardent,torrid
Area,corner
,domain
,region
,sphere
Argue,oppose
Argument,debate
Argumentation,policy
Aristocracy,gentry
Aristocrat,prince
Armor plate,helmet
Armored,mailed
,scaled
Arms,blazon
Arrange,format
Arranged,staged
Array,matrix
Arrest,collar
,logjam
Arrogance,hubris
Arthropod,insect
Article,clause
Articulate,phrase
Artificial,bionic
,unreal
Artificial language,pidgin
Artillery,cannon
,weapon
Artistic movement,cubism
As hot,baking
Ascending,upward
Ascension,rising
Ascent,uphill
Ascribe,assign
Ask for,invite
Ask over,invite
Asleep,sleepy
Assault,ravish
Assemblage,hookup
Assert,affirm
Assets,credit
,equity
Assign,impute
Assimilate,absorb
Assistant,helper
Associate,fellow
,member
,relate
Association football,soccer
Astronomy unit,parsec
Athlete,skater
Atone,repent
Attach,fasten
,tether
Attached,loving
Attack,assail
,charge
,firing
,strafe
Attained,earned
Attempt,effort
Attend,advert
Attendant,caddie
,rocker
,squire
Attenuation,fading
Attic,garret
Attorney,lawyer
Attraction,allure
,magnet
Audacious,brazen
Aureole,corona
Author,writer
Authorities,regime
Authority,agency
,bureau
,office
Autobiography,memoir
Autocrat,despot
,tyrant
Autographed,signed
Automatic,reflex
Avaricious,greedy
Aver,allege
Average,median
,medium
,normal
Aviator,airman
Award,trophy
Away,absent
Awkward,wooden
Babble,burble
Baby,cherub
,coddle
,infant
,pamper
Backed,coated
Bad blood,animus
Badger,pester
Badly,poorly
Badmouth,malign
Baffling,knotty
Balance,offset
Balanced,poised
Balk,rafter
Ball,marble
,pellet
,testis
Ballot,voting
Ballroom dancing,minuet
Baloney,humbug
Band,armlet
,circle
,collar
,garter
,stripe
Banded,belted
Bank,camber
Barbarian,savage
Barbed,biting
,burred
,thorny
Bare-ass,peeled
Bargainer,dealer
Barrel maker,cooper
Barroom,saloon
Bartender,barman
Base,alkali
Basement,cellar
Basic,staple
Bast,phloem
Bathroom,toilet
Batsman,batter
,hitter
Batter,buffet
Battle,combat
Bawl,bellow
Bay lynx,bobcat
Bay wreath,laurel
Be imminent,impend
Be owned by,belong
Beak,hooter
Beaked,billed
Beam,girder
Bean,noodle
Bear,behave
,deport
,endure
,suffer
Bear down,charge
Beard,goatee
Beardless,shaved
,shaven
Bearer,holder
Beat,hammer
,outwit
,rhythm
Beating,lacing
Beautiful,lovely
,pretty
,scenic
Beaver,castor
Becoming,comely
,proper
Bee house,apiary
Beefsteak,fillet
Beer maker,brewer
Befall,betide
Beginner,novice
Beginning,origin
,outset
,source
Begrudge,resent
Beguile,juggle
Beholding,seeing
Belief,values
Believer,theist
Bell,buzzer
Belly,paunch
Belly laugh,guffaw
Bemoan,bewail
Bend,crouch
Benefactor,sparer
Benefit,profit
Bent,dented
Benumbed,dulled
Bequest,legacy
Betide,befall
Better,enrich
,punter
Beverage,coffee
,potion
Bias,racism
Biff,pummel
Big league,majors
Bigger,larger
Bigot,racist
Bill,poster
Billed,beaked
Billfold,wallet
Bind,attach
Bird,parrot
Bird sanctuary,aviary
Birthplace,cradle
Biscuit,cookie
Bite,morsel
Biting,barbed
Bitterness,rancor
Bivalve,oyster
Blab,gabble
,gibber
Black Maria,hearts
Black cat,fisher
Black tie,tuxedo
Blame,damned
,darned
Bland,smooth
Blanket,afghan
,mantle
Blare,clamor
Blemish,deface
Blemished,flawed
,marred
,pimply
Bless,hallow
Blessed,blamed
Blight,plague
Blighted,spoilt
Blind,dazzle
,screen
Blither,babble
Block,forget
,pulley
,stymie
Blockaded,barred
Blood disease,anemia
Blood vessel,artery
Bloom,flower
Blossom,unfold
Blotch,mottle
Blow,bobble
,bumble
,thwack
Blown,winded
Blue,dismal
Blues,boogie
,vapors
Blunder,bobble
,bungle
Boarder,lodger
Boat,paddle
Boatman,punter
Bodily fluid,waters
Bodily process,breath
Body louse,cootie
Body part,haunch
,rectum
,tissue
Bodyguard,escort
Boil,simmer
Boiled,stewed
Boiler,kettle
Boisterous,unruly
Boldness,daring
Bolt,gobble
Bond,hamper
Bonus,fillip
Book,ledger
,script
,volume
Book in Prophets,judges
Booklet,folder
Bookworm,pedant
Boom,expand
Boot,thrill
Border,edging
,margin
Boredom,tedium
Borough,queens
Bosom,breast
Boss,honcho
Bother,hassle
Bottle,carboy
Bottom,behind
,fathom
Boulevard,avenue
Bound,spring
Bowed,arched
Bower,arbour
Bowing,kowtow
Bowman,archer
Boxer,packer
Bracelet,bangle
Brain,genius
Branched,forked
Brand,stigma
Brandy,cognac
Brash,cheeky
Brass,plaque
Break,demote
,expose
,reveal
,soften
Break loose,escape
Break up,sunder
Breathe,wheeze
Brigand,bandit
Brilliance,genius
Brilliant,brainy
,bright
,superb
Brine-cured,salted
Bring off,manage
Bring on,induce
Brittle,toffee
Broaden,extend
Broadside,tirade
Brocaded,raised
Broken,busted
Broken wind,heaves
Broken-backed,hogged
Bronzed,tanned
Brownish-orange,sorrel
Brush wolf,coyote
Brushed,fleecy
,napped
Bubble,gurgle
Bubbling,frothy
Buccaneering,piracy
Buck,dollar
Buckler,shield
Buffet,batter
Build,figure
Building,school
Building material,lumber
,timber
Bulging,convex
Bulk,volume
Bull,copper
Bundle,packet
Burdensome,taxing
Burial mound,barrow
Burn,suntan
Burnish,polish
Burrow,tunnel
Burst,abound
,volley
Bury,entomb
,forget
Bush league,minors
Bushy,shaggy
Business,agency
,byplay
Busy,occupy
Butt,target
Buttery,pantry
Buttressed,braced
Buzz,seethe
Cabinet,locker
Cagey,clever
Caisson,coffer
Cake,waffle
Calculate,depend
,figure
,reckon
Calibration,tuning
Call,holler
,muster
,outbid
,outcry
,scream
,squall
,summon
Calling,career
Calm,serene
,steady
Campaign,safari
Campanile,belfry
Cancel,delete
,offset
Candied,sugary
Candy,bonbon
,nougat
Canine,jackal
Caning,wicker
Canopy,awning
Cant,jargon
Cantankerous,ornery
Capital of Turkey,angora
Card,lineup
Cardinal,eleven
,ninety
,thirty
,twenty
Care,handle
,upkeep
Caress,fondle
Cargo ship,tanker
Carlos,taurus
Carnival,circus
Carnivore,feline
Carouse,bender
Carriage,troika
Carrier,bearer
Carry,convey
Carver,cutter
Case,client
,locket
,sheath
Cask,barrel
Casket,coffin
Castle,palace
Castrate,eunuch
,neuter
Castrated,spayed
Catch,arrest
,enamor
Catching,spying
Categorically,flatly
Cathartic,physic
Catnap,siesta
,snooze
Cattle pen,corral
Cattleman,cowboy
Catty,bitchy
Caution,caveat
Cave,grotto
Cavity,armpit
,caries
,hollow
,socket
Celestial body,planet
Celestial point,zenith
Center,bowels
,middle
,midway
Central,primal
Cerebral mantle,cortex
Certain,sealed
Certainly,surely
Certainty,surety
Cession,ceding
Chafed,galled
Chair of state,throne
Chaise,daybed
Chalice,goblet
Chalk out,sketch
Challenge,daring
Chamber,atrium
Champagne,bubbly
Champion,wizard
Chance,gamble
Change intensity,soften
Channel,groove
Chant,intone
Chaos,bedlam
Chap,cranny
,fellow
Chapeau,bonnet
Characteristic,aspect
Charge,commit
,indict
Charitable,kindly
Charm,appeal
Chat,confab
Cheap,brassy
,cheesy
,crummy
,flashy
,garish
,sleazy
,tawdry
Cheat,chisel
,jockey
Check,assure
,bridle
,cheque
,ensure
,insure
Cheer,exhort
Cheerful,upbeat
Chemical agent,active
Chemical analysis,dating
Chemical element,carbon
,helium
,oxygen
,sulfur
Cherry,cerise
Chest,breast
Child,orphan
,shaver
,urchin
Child-centered,humane
Chill,thrill
Chink,tinkle
Chitchat,gossip
Choice morsel,tidbit
,titbit
Choose,anoint
,prefer
,select
Chopped,sliced
Chopper,pearly
Chromatic,auburn
,bluish
,creamy
,yellow
Chromatic color,pastel
Chronological record,annals
Church officer,deacon
Cipher,nobody
Circle,rotary
Circuit,bridge
,wiring
Circular function,cosine
Circumspectly,cagily
Cite,adduce
,summon
Citizenry,people
Citrus,orange
Civilised,polite
Clannish,snobby
Clapper,tongue
Clasp,brooch
,buckle
Class,course
,market
Classical music,sonata
Clean,adroit
,kosher
,sporty
,washed
Clean-burning,fueled
Clear,acquit
Clergyman,priest
Climber,legume
Clinker,cinder
Cloak,poncho
Clod,lummox
Clodhopper,brogan
,brogue
Clogged,choked
Close,stuffy
Close at hand,nearby
Closer,nearer
Closure,layoff
Clot,curdle
Cloth,fabric
Cloth covering,sleeve
Clothed,draped
,gowned
,suited
Cloudy,smoggy
Clowning,comedy
Cloying,syrupy
Clumsy person,duffer
Cluster,huddle
Clutter,muddle
Coat,jacket
Coating,patina
,veneer
Coax,cajole
Cock,hammer
,prance
Coda,finale
Code,cipher
Coffin,casket
Coif,hairdo
Coil,scroll
,spiral
Coin,stater
Colic,gripes
Collar,arrest
Colleague,fellow
Collect,gather
Collected,poised
Collision,pileup
Colonnade,arcade
Colored,biased
Coloring,dyeing
Column,pillar
Comb,heckle
Combine,cartel
Come,arrive
Comet-like,starry
Comfort,solace
,soothe
Coming,advent
Command,behest
Comment,gossip
,remark
Commercial document,ticket
Commissioned officer,ranker
Common,mutual
Commotion,ruckus
,rumpus
Communicate,inform
,signal
Communicative,verbal
Communicator,signer
Community,parish
Compact,stocky
Company,caller
,circus
,cohort
,troupe
Compare,equate
Compel,oblige
Compilation,digest
Complaint,charge
Complete,arrant
,finish
Compositor,setter
Compound,buffer
,deepen
,parted
Computer memory unit,nibble
Concave,dished
Concealed,hidden
,secret
Concealing,hiding
Conceit,vanity
Concern,relate
Concert dance,ballet
Concourse,throng
Concrete,cement
Condense,distil
Conductor,copper
Conduit,sluice
,tubing
Cone,funnel
Confer,bestow
Conference,league
Confine,detain
Confined,jailed
Confirm,verify
Congealed,jelled
Congratulations,praise
Connection,hookup
Connective tissue,marrow
Connivance,cahoot
Consciousness,waking
Consecrated,sacred
,votive
Consecutive,serial
Consequence,effect
,result
,upshot
Conserve,embalm
Consider,regard
Consolation,solace
Consonant,dental
Constabulary,police
Constrained,forced
Consult,confer
Consume,ingest
Consumer,chewer
Consumption,intake
,uptake
Contact,impact
Container,basket
,drawer
Contemporary,coeval
,modern
Continent,africa
Continuation,sequel
Continue,extend
,ramble
,remain
,retain
,uphold
Contract,narrow
Contractile organ,muscle
Contradict,negate
Contrite,rueful
Contrive,invent
Control,govern
,verify
Contuse,bruise
Convenience,gadget
Convention,normal
Convert,encode
Converted,reborn
Convict,trusty
Cook,braise
Cooked,seared
Cooking,frying
Cool,aplomb
Copper-base alloy,bronze
Cord,piping
Corner,recess
Corporal,bodily
Correct,adjust
Correctly,aright
Corrupt,debase
,poison
Cost,ransom
Couch,lounge
Council,soviet
Counsel,advise
Count,matter
Countenance,visage
Counterfeit,forged
,pseudo
Counterfeiter,forger
Countrified,rustic
Country,nation
Couple,dipole
Coupling,mating
Court,homage
Court game,tennis
Cover,screen
,shroud
Covered,beaded
Covering,canopy
Covering material,puddle
Cower,huddle
Cows,cattle
Cracked,fruity
Crackle,crunch
Craftsman,roofer
,weaver
,welder
Cramp,hamper
Cranial nerve,facial
Crank,grouch
,zigzag
Crashing,bloody
Crawl,grovel
Craze,frenzy
,madden
Creak,squeak
Creation,cosmos
Creative person,artist
Creator,farmer
Creature,animal
Creed,gospel
Creep,weirdo
Crested,plumed
,tufted
Crewman,sailor
Cricketer,bowler
Crime,felony
,mayhem
Criminal,outlaw
Crimson,bloody
Cringe,flinch
,recoil
,shrink
Crisp,crease
,frizzy
Critic,grader
Critique,review
Croak,mutter
Crooked,akimbo
,warped
Cross,crabby
,grumpy
,thwart
Crossroads,hamlet
Crosswise,across
Crouch,hunker
Crowned,capped
Crumple,pucker
Crush,squash
Crushed,broken
Crushed rock,gravel
Crybaby,whiner
Cryptography,coding
Crystal,quartz
Cuddle,nestle
Culmination,apogee
Cult,furore
Cultural,ethnic
,social
Cunning,crafty
Cunningly,cutely
Cupboard,closet
Cured,corned
Curly,permed
Current unit,ampere
Curve,spiral
,swerve
Cushion,pillow
Cushioned,padded
Cuspid,canine
Custodian,keeper
Custom,ritual
Customer,client
Cut in half,bisect
Cyberpunk,hacker
Daily,casual
Dairy cattle,milker
Dais,podium
,pulpit
Damage,impair
Damages,amends
Damn,shucks
Damned,cursed
Damp,deaden
Dance music,bolero
Dank,clammy
Dark,morose
,shadow
,sullen
Dark red,claret
Darling,chosen
Dash,hyphen
,sprint
Dashing,dapper
,jaunty
,spiffy
Daybed,chaise
Dazed,groggy
Dead,bushed
Deadline,curfew
Deadly,lethal
Dealer,trader
Dear,costly
,pricey
Dearly-won,costly
Death,demise
Debacle,fiasco
Debunk,unmask
Decanter,carafe
Decapitate,behead
Decayed,rotted
Deceive,delude
Decelerate,retard
Decide,orient
,settle
Decipher,decode
Declaim,recite
Declamation,raving
Declare,decree
Declared,stated
Decline,refuse
,worsen
Decorate,bedeck
Decoration,tinsel
Decrease,lessen
,waning
,weaken
Decrepit,creaky
Dedicate,commit
,devote
Deduce,derive
Deep,trench
Defeated,foiled
,licked
Defect,desert
,glitch
Defective,faulty
Defend,uphold
Defender,keeper
Defile,befoul
Degrade,demean
Degree,extent
Dejection,faeces
Delicately,finely
Delight,please
Delinquent,remiss
Deliver,redeem
,rescue
Delivery,rescue
Demand,clamor
Demeanor,manner
Demonstrate,attest
Demur,except
Denigrate,defame
Dental appliance,braces
Departed,bygone
Dependant,minion
Deplore,bemoan
Depository,museum
Depredation,ravage
Depress,deject
Deprive,divest
Deranged,crazed
Derby,bowler
Derivative,option
Derive,deduce
Describe,depict
Desensitize,deafen
Design,argyle
,emblem
,intent
,layout
Designate,assign
,denote
Desirable,worthy
Desired,craved
Dessert,junket
,mousse
Destroy,devour
Destroyed,ruined
Destroyer,vandal
Detach,unhook
Detachment,patrol
Detect,notice
Detective,sleuth
,tracer
Detector,sensor
Determine,decide
,settle
Devastation,blight
Develop,evolve
Development,growth
Deviate,divert
Devil,daemon
Devious,shifty
Devising,making
Dexterously,deftly
Diabolical,unholy
Diagnostic test,biopsy
Diagonal,aslant
,sloped
Diagram,zodiac
Dicey,chancy
Different,divers
,unlike
Digit,finger
Dimwit,nitwit
Dingy,grubby
,grungy
Diplomat,consul
Dirt,grunge
Dirty,soiled
Disagree,differ
Disappear,vanish
Disapprove,object
Disc,record
,saucer
Discharge,firing
Discolor,whiten
Disconnect,detach
,unplug
Disconnected,abrupt
Discord,strife
Discount,ignore
,rebate
Discouragement,dismay
Discover,detect
Discoverer,finder
Discrimination,ageism
,sexism
Disease,goitre
Disguised,masked
Dish,beauty
,omelet
Disingenuous,artful
Disinherit,disown
Disinter,exhume
Disk,harrow
Diskette,floppy
Dislike,resent
Displace,uproot
Display,expose
Disputation,debate
Disregard,ignore
Dissertation,thesis
Distant,remote
,yonder
Distend,dilate
Distill,purify
Distort,deform
,garble
Distress signal,mayday
Distribute,spread
Distribution,sample
Ditch,trench
Dive,plunge
Diverted,amused
Divided,cloven
,shared
Divine,cleric
Division,zoning
Dock,marina
Doctor,intern
Document,ballot
,papers
,patent
,source
Doddering,senile
Dodo,fossil
Doggerel,jingle
Doghouse,kennel
Dollar,loonie
Dolt,stupid
Domain,empire
Domestic animal,feeder
Domestic ass,donkey
Domestic dog,poodle
Domicile,reside
Done,cooked
Doomed,damned
Door-to-door,direct
Doorman,porter
Dotted,dashed
Double,repeat
Double star,binary
Double up,parlay
Dough,pastry
Dowdy,frumpy
Dowel,joggle
Down,devour
,fallen
,polish
,refine
,thrown
Downy,fluffy
Doze,drowse
Dozen,twelve
Dozens,oodles
,scores
,stacks
Drab,dreary
,somber
Drag,dredge
Dragon,tartar
Drama,comedy
Draughty,drafty
Draw,absorb
,imbibe
,string
Drawing card,leader
Dress,attire
,caftan
,clothe
Dressed,garbed
Dresser,chichi
Dried fruit,raisin
Drift,leeway
Drink,guzzle
,salute
Drive,hunger
,thirst
Drive away,dispel
Drivel,slaver
Driven,goaded
Drop,dangle
,expend
,unload
Drug addict,junkie
Drum,barrel
Drumbeat,tattoo
Drupe,almond
Dual,double
Duct,airway
,vagina
Dull,benumb
,bovine
,leaden
Dulled,greyed
Dunk,dabble
Dupe,victim
Duplicate,double
Duplicator,copier
Duration,length
Dustbin,ashcan
Dutch astronomer,sitter
Duty,tariff
Dwarf,midget
Dyestuff,bluing
,indigo
Each,apiece
Earlier,before
,sooner
Earn,garner
Earnings,profit
Earth,ground
Ease,relief
,repose
Easy,slowly
Eatable,edible
Eater,feeder
Eating,dining
Economical,frugal
Economy,saving
Ecstatic,joyous
Edge,adjoin
Edge tool,chisel
,pickax
,scythe
Edible fruit,citrus
Eighth note,quaver
Eject,squirt
Elect,chosen
Electric fan,blower
Electronic image,bitmap
Elementary,simple
Elicited,evoked
Ellipse,circle
Elusive,subtle
Emasculated,gelded
Emblem,donkey
Emended,edited
Emotion,hatred
Emphasis,stress
Employee,typist
Emptiness,vacuum
Empty,vacant
Enact,ordain
Enclosed space,cavity
Enclosure,cavern
Encroach upon,invade
Encrusted,crusty
End product,output
End up,finish
Endeavor,strive
Ending,suffix
Endorse,cosign
Endure,suffer
Energy,vigour
Enforce,impose
Engage,employ
,enlist
,pursue
Engaged,booked
,geared
,meshed
Engaged in,played
Engraved,etched
Enigma,riddle
Enjoy,relish
Enlisted officer,noncom
Enormously,hugely
Enough,plenty
Enquire,wonder
Ensue,result
Entangle,enmesh
Enter,enroll
,insert
,record
Entertain,harbor
Entrance,portal
Epic,heroic
Epistle,romans
Epitomise,typify
Equally,evenly
Equipping,arming
Eradicate,uproot
Error-prone,erring
Escape,exodus
,flight
Escarole,endive
Esophagus,gullet
Esoteric,arcane
Espousal,bridal
Establish,launch
Established,proved
,proven
Esteem,repute
Ethics,morals
Evaluate,reject
Evaluation,rating
Evaporation,vapour
Even,steady
Ever,always
Eviction,ouster
Evidence,record
Evil spirit,goblin
Evildoer,sinner
Exaggerate,overdo
Examination,tripos
Examine,peruse
Examiner,tester
Example,lesson
Exasperating,vexing
Excavation,mining
Excessively,overly
Exchange,switch
Excretory organ,kidney
Excuse,pardon
Execute,fulfil
Execution,murder
Exhausting,tiring
Exhibitionist,poseur
Existent,actual
Expand,thrive
Expedite,hasten
Expedition,junket
,outing
Experience,augury
,ordeal
Expert,talent
Expire,exhale
Explanation,reason
,theory
Explosion,blowup
Explosive,powder
Expose,debunk
Extend,gallop
Extra,excess
Extracellular fluid,plasma
Extract,elicit
Extraction,origin
Extreme,utmost
Extremely,highly
Extremity,bounds
Eye mask,domino
Eyelash,cilium
Fable,legend
Fabric,calico
,canvas
,chintz
,cobweb
,frieze
,mohair
,poplin
,velour
,velvet
,woolen
Fabrication,canard
Fabulous,mythic
Face,muzzle
Facing,veneer
Factor,broker
Faculty,module
Failure,breach
Fain,gladly
Fair,bazaar
Fairly,pretty
Fairness,candor
,equity
Fake,pseudo
Fall,accrue
,autumn
Fall out,follow
Fallible,errant
False,untrue
Fame,renown
Familiar,beaten
Famish,starve
Fancy,dressy
,puffed
Fare,ration
Farther along,beyond
Fashion,manner
Fast,presto
Fast-flying,moving
Fasten,clinch
,secure
,velcro
Fastener,buckle
Fastidious,choosy
Fatal,deadly
Faucet,spigot
Fear,fright
,horror
Feasible,viable
Feast,fiesta
Feeble,infirm
,weakly
Feed,suckle
Feeding,eating
Feel,flavor
,sadden
,spirit
Feeling,apathy
,belief
,desire
,levity
,liking
,notion
Fell,brutal
,savage
Feller,logger
Fellow,buster
Female parent,mother
Female sibling,sister
Ferocious,fierce
Fertile,fecund
Fertilized egg,embryo
Fervent,ardent
Fetish,voodoo
Feverish,hectic
Fiction,utopia
Fiddle,tamper
,violin
Field,campus
Field event,discus
Field game,hockey
Fig tree,banyan
Fight,battle
,oppose
Fighting,active
Figurative,poetic
Figure,number
File,column
Fill,occupy
Filler,sizing
Film,cinema
Final payment,payoff
Finally,lastly
Financial,fiscal
Financial condition,wealth
Financial gain,income
Financier,banker
Find,obtain
,regain
Fine art,mosaic
Finite,tensed
Fire,elicit
,fervor
,smudge
Fireplace,hearth
Firm,dealer
,stable
First,maiden
Firstborn,eldest
Fish,pisces
Fisticuffs,boxing
Fitting closely,snugly
Fixed,leaded
Fixing,repair
Flabbergast,boggle
Flag,colors
Flail,thrash
Flamboyant,florid
Flash,flaunt
Flat,matted
Flavor,savour
Flecked,dotted
Fledgling,callow
Fleet,argosy
,armada
Flick,riffle
Flight,flying
Flight path,airway
Flinch,cringe
Flippantly,airily
Flock,covert
,gaggle
Flood,deluge
Floor,storey
Flora,botany
Flounder,plaice
Flow,influx
Flower,orchid
Flower child,hippie
Flowered,floral
Flowery,ornate
Fluent,facile
Fluid,liquid
Flunky,lackey
Flush,redden
,sluice
Flying,flight
Folio,paging
Follow,comply
,pursue
Fond,doting
Fondle,caress
Food,butter
,cheese
,yogurt
Food fish,salmon
Fool,jester
Football team,eleven
Forbid,enjoin
,outlaw
Force,coerce
,duress
Force out,depose
Force unit,newton
Forest fire fighter,ranger
Forested,wooded
Fork,crotch
Formation,flight
,raster
Formula,recipe
Formulation,nebula
Forth,onward
Fortified wine,sherry
Forward pass,aerial
Foul,smelly
Fourscore,eighty
Fracas,affray
Fraction,divide
Frame,entrap
,inning
Framework,stocks
,window
Frank,candid
,wiener
Fraudulence,deceit
Fraudulent scheme,racket
Freak,addict
Free,aweigh
,devoid
,exempt
,gratis
Freed of dependence,weaned
French bishop,martin
Frequenter,patron
Fresh,unused
Fresh fish,fodder
Fret,rankle
Fretsaw,jigsaw
Frightened,scared
Front room,parlor
Frontage,facade
Frozen,frosty
,rooted
,wintry
Frozen dessert,sundae
Full,filled
Function,metric
Functional,usable
Fund,budget
Furled,rolled
Furnishing,carpet
Furrowed,rugged
,rutted
Further,foster
Fuse,primer
Fuss,bustle
,dither
,flurry
,niggle
Future,offing
Fuzzy,bleary
,blurry
Gain,derive
Gait,waddle
Gallant,squire
Gallantry,valour
Galled,chafed
Gallows tree,gibbet
Gambler,bookie
Gambling house,casino
Gape,goggle
Garbage,drivel
,scraps
Garden plant,bedder
Garland,wreath
Garrulous,chatty
Gasoline,napalm
,petrol
Gathering,quorum
Gawky,clumsy
,clunky
Gear,pinion
Gender,neuter
Generally,mostly
Generator,dynamo
Gentle,pacify
Gently,mildly
Geological formation,crater
Gesture,curtsy
,motion
,waving
Get around,bypass
Get away,escape
Get the hang,master
Ghastly,grisly
Ghost,obsess
Ghoulish,morbid
Gift,giving
,invest
,talent
Giggle,titter
Gilded,golden
Gimmick,doodad
Girdle,pelvis
Girl,maiden
Given,minded
Glare,glower
Glass,bumper
,goblet
,rummer
Glassy,glazed
Glaze,lustre
Glazed,glassy
Gleaming,agleam
Glimpse,glance
Glint,glance
Globule,bubble
Gloss,rubric
Glove,mitten
Glued,pasted
Glumly,dourly
Go after,pursue
Go away,depart
Go to,attend
Go up,ascend
Goaded,driven
God-fearing,devout
Godly,divine
Gold,gilded
Golfer,hacker
,putter
Good,expert
Goof,cuckoo
Goose,gander
Gorge,defile
Gossamer,cobweb
Government,palace
Gown,scrubs
Graceless,gauche
Graded,ranked
Graduate,alumna
Grain,barley
,cereal
Grammatical category,gender
Grand,august
,deluxe
Grant,accord
Granular,grainy
,gritty
Grass,cereal
,forage
Grassland,meadow
Grate,scrape
Grave,solemn
Great,groovy
Greenhorn,rookie
Grimace,squint
Grocery,market
Groove,furrow
Grope,fumble
Ground,anchor
,reason
Ground squirrel,gopher
Ground tackle,anchor
Grounder,roller
Grouped,sorted
Grow,expand
,mature
,teethe
Growth,tumour
Grub,maggot
Gruff,hoarse
Grumbling,rumble
Guarantee,assure
,ensure
,insure
Guess,reckon
Guff,bunkum
Guilty,shamed
Gullible,unwary
Gully,arroyo
Gum elastic,rubber
Gum-like substance,chicle
Gummy,sticky
Gun enclosure,turret
Gunny,burlap
Gutsy,plucky
Gutter,trough
Hack,drudge
Hairdo,thatch
Hairdresser,barber
Hairpiece,toupee
Hairy,furred
,fuzzed
Half a dozen,sextet
Halogen,iodine
Halt,stanch
Hammer,mallet
Hand tool,graver
,pliers
,shovel
,trowel
Handbook,manual
Handgun,pistol
Handkerchief,hankie
Haphazard,random
Hard,severe
Hard roe,caviar
Hard-and-fast,strict
Hardening,callus
,curing
Hardly,barely
,scarce
Hardy,sturdy
Hare,rabbit
Harebrained,insane
Harm,damage
,injury
,trauma
Harmony,comity
Harvest,haying
Harvester,binder
,reaper
Hassle,harass
,plague
Hate,detest
Haven,harbor
Havoc,mayhem
Hawk,falcon
Hawker,pedlar
Head,psyche
Headdress,turban
Header,coping
Headgear,bridle
,halter
Headlong,rashly
Headstrong,wilful
Healthier,fitter
Heap,jalopy
Hear,listen
Hearsay,rumour
Heart,center
,centre
,mettle
Heartily,warmly
Heat,warmth
Heater,warmer
Heavy,clayey
,fleshy
Heist,burgle
,holdup
Help,assist
Hemp,halter
Herb,banana
,catnip
,celery
,chives
,endive
,galaxy
,ginger
,savory
Herder,drover
Here,hither
Hereafter,future
Hero,bomber
Herring,kipper
Hesitate,waffle
Heterodoxy,heresy
Hexed,jinxed
Hickey,pimple
High mallow,cheese
Highborn,titled
Hilly,craggy
Hinder,impede
Hired,leased
Hirsute,haired
Hiss,whoosh
Hitch,hobble
Hobble,fetter
Hobo camp,jungle
Hole,cavity
,pickle
Homburg,fedora
Home,family
Homespun,folksy
,russet
,tweedy
Honeycombed,pitted
Honorable,honest
Hood,bonnet
Hook,thieve
Hooky player,truant
Hoop,wicket
Hooray,hurrah
Hopped-up,stoned
Horn,antler
,cornet
Horse,knight
Horse barn,stable
,stalls
Horse-drawn vehicle,limber
Horseman,jockey
Host,legion
Hot pepper,chilli
Hound,beagle
House,chalet
,duplex
Hovel,shanty
However,though
,withal
Howitzer,mortar
Howl,squall
Huckster,haggle
Huddle,powwow
Huffy,touchy
Humble,menial
Humbly,meekly
Humor,temper
Humorous,ironic
Hunchbacked,humped
Hunger,starve
,thirst
Hunk,nugget
Hunt,search
Hurl,thrust
Hurrah,hooray
Hurried,rushed
Hurry,hasten
Hustler,floozy
,hooker
Hymn,anthem
,choral
Hypocrite,phoney
Ice chest,cooler
Idiosyncrasy,foible
Idiot,cretin
,retard
Idler,loafer
Idly,lazily
Idolised,adored
Illness,malady
Illogical,absurd
Illustration,figure
Image,effigy
Imaginary being,hobbit
Imagination,vision
Immature,larval
Immensely,vastly
Immerse,plunge
Immovable,realty
Impact,affect
Impacted,wedged
Impart,convey
Impassive,stolid
Impatient,raring
Impeach,accuse
Impede,hinder
Impel,propel
Imperfection,defect
Implement,eraser
Implicate,entail
Imply,entail
Impolite,bratty
Impolitely,rudely
Importune,insist
Improvement,reform
,upturn
Inborn,inbred
Inbound,inward
Incarnate,embody
Incarnation,avatar
Inclined,skewed
Incompetent,slouch
Inconvenience,bother
Incorporate,merged
Increase,accrue
Incumbency,tenure
Indefinite quantity,dosage
,outage
,supply
Indicate,signal
Indifference,apathy
,phlegm
Indisposed,averse
Indistinct,veiled
Individualist,nudist
Individually,singly
Indoors,inside
Indulge,wallow
Indulgence,luxury
Ineffective,unable
Ineffectual,futile
Inert,torpid
Inexpedient,unwise
Infected,septic
Infectious disease,herpes
Infer,deduce
Infinite,myriad
Inflame,kindle
Inflammatory disease,angina
Inflorescence,catkin
Inform,update
Information,secret
Infrequency,rarity
Ingredient,factor
Inhibit,subdue
Initiate,broach
,pundit
Innate,inborn
Inner,inward
Inpatient,inmate
Insane,screwy
Insect,beetle
Insecure,unsafe
Insert,instil
Inside,within
Inspire,inhale
Instant,moment
Instead,rather
Instigate,incite
Instill,infuse
Instruction,toggle
Instrument,weapon
Insurance,policy
Intend,design
Interior,indoor
Intermediate,liaise
Interment,burial
Interpret,render
Interred,buried
Intersection,vertex
Intimate,versed
Intoxicate,uplift
Introduce,insert
Intruder,pusher
Invent,devise
Inventory,armory
Invest,clothe
,induct
Involve,demand
,regard
Irons,chains
Irony,satire
Irreligious,lapsed
Irritability,choler
,temper
Irritation,bummer
,temper
Issue,emerge
,matter
Item,detail
Jack,seaman
Jail,lockup
Jammed,packed
Jerk,twitch
Jerky,choppy
Jesting,joking
Jobholder,earner
Jockey shorts,briefs
Join,solder
,splice
Joined,linked
,united
Joker,turkey
Joking,jocose
Jolly,jovial
Jolted,shaken
Journal,annals
Journey,travel
Joyful,elated
Jubilant,joyful
Jump,derail
Juncture,crisis
Junk,debris
,rubble
Just,hardly
,merely
,simply
Keeled,ridged
Keen,lament
Kettle,boiler
Kidnap,abduct
Kill,defeat
Kin group,family
Kinda,rather
Kindling,tinder
King,tycoon
Kingpin,bigwig
Kinky,quirky
Kinsman,nephew
Kitchen utensil,grater
Kittenish,frisky
Knob,pommel
Knotted,gnarly
Know,relive
Know-how,method
Labeled,tagged
Labor,roping
Laborer,porter
Lackey,flunky
Lacking,absent
Lacy,netted
,webbed
Laden,loaded
Ladle,dipper
Lake,lagoon
Lame,feeble
Land,domain
,estate
Language,speech
Large,cosmic
,turgid
Largely,mostly
Larger,bigger
Lark,cavort
Last,endure
,lowest
Late,recent
Latitude,tropic
Latter-Day Saint,mormon
Lattice,grille
Launch,plunge
Laurels,honour
Lavish,shower
Lavishness,luxury
Lawman,deputy
,warden
Laxness,laxity
Lay eyes on,behold
Lead,extend
,result
,tether
Leafy,leaved
Leafy vegetable,greens
Lean,skimpy
Leaning,canted
,tilted
,tipped
Lease,sublet
Leave,impart
Leave office,retire
Lecture,berate
,rebuke
Legal document,return
Legal expert,jurist
Legendary,fabled
Legislature,senate
Legume,lentil
Length,radius
Leotards,tights
Leporid,rabbit
Lethal,deadly
Letter,lambda
Letting,rental
Level,degree
Levy,impose
Liable,likely
Licking,defeat
Lidded,topped
Lien,spleen
Lieutenant,deputy
Life,living
Life history,career
Lift,pilfer
,repeal
,rustle
Light,ignite
,sunlit
Light-haired,blonde
Lighthearted,blithe
Lighthouse,beacon
Lightly,gently
,thinly
Like,prefer
Likely,liable
Lime,linden
Limit,cutoff
Limited,finite
Limp,wilted
Line,billet
,header
,melody
,strain
Lined,seamed
Liner,lining
Linger,dawdle
Lining,facing
Linking verb,copula
Lintel,header
Liquefied,molten
Liquid,melted
Liquor,brandy
,lacing
,whisky
Listener,hearer
Listlessness,torpor
Lithe,supple
Little finger,pinkie
Live,bouncy
Living,extant
Living dead,zombie
Load,burden
,lading
Loaded,soaked
Loads,dozens
Loafing,idling
Loan-blend,hybrid
Loaner,lender
Locate,settle
Located,placed
Locution,saying
Lodge,hostel
,wigwam
Logger,feller
Long,hanker
Longhand,italic
Longing,pining
Longshoreman,loader
Look,admire
,appear
,search
Look up to,admire
Looter,raider
Lope,canter
Lord,master
Lose,mislay
Losings,losses
Lost,doomed
,missed
Lottery,raffle
Lousy,crappy
,rotten
,shitty
Lovable,cuddly
Love,caring
Love apple,tomato
Lovebird,budgie
Lovelorn,bereft
Lovingly,fondly
Low-beam,dimmed
Lubricating oil,grease
Lumpy,chunky
Lunatic,madcap
,madman
,maniac
Luridness,pallor
Lurk,ambush
,linger
,loiter
,waylay
Lymphatic tissue,tonsil
Macadam,tarmac
Made tidy,combed
Made warm,heated
Madness,lunacy
,rabies
Maestro,master
Maid,damsel
Maidenhair tree,ginkgo
Maintain,assert
,uphold
Major form class,adverb
Make noise,jangle
,jingle
,sizzle
Malaise,unease
Male,virile
Male aristocrat,knight
Male chauvinist,sexist
Male parent,father
Malignant tumor,cancer
Mallet,beetle
Maltreated,abused
Man-to-man,single
Manage,wangle
Maneuver,tactic
Manservant,butler
Manufacture,invent
March,parade
Mariner,whaler
Marionette,puppet
Mark,notice
,sucker
,target
Marksman,sniper
Maroon,strand
Marriage,bigamy
Marriageable,nubile
Married,wedded
Marshy,sloppy
Marsupial,possum
,wombat
Martial art,karate
Master,victor
Match,adhere
,diving
Mate,spouse
Mature,abloom
Maul,mangle
Maze,tangle
Meager,stingy
Meal,brunch
,dinner
,supper
Mean,intend
Meander,ramble
Meanly,basely
Meat,kernel
,mutton
Mediate,middle
Medical institution,clinic
Meekly,humbly
Meet,behove
,caucus
,gather
Melted,thawed
Membrane,cornea
,retina
Menace,threat
Mendicant,beggar
Mental health,sanity
Mention,remark
Merchant,grocer
Merger,fusion
Merriment,gaiety
Messiah,christ
Messy,untidy
Metallic,silver
Metallic element,barium
,cesium
,cobalt
,nickel
,radium
,sodium
Mete,border
Methane series,butane
Metric linear unit,micron
Metro,subway
Mildly,gently
Military personnel,troops
Military uniform,khakis
Military unit,armour
Milkshake,malted
Mincing,dainty
Mind,beware
Mineral,garnet
Minister,parson
,pastor
,rector
Minute,moment
Mire,morass
Misapply,misuse
Mischance,mishap
Miserable,abject
,measly
Mismatched,uneven
Miss,escape
Missive,letter
Mixed,sundry
Mixture,mixing
Mock,deride
Moderation,easing
Modest,demure
Mold,mildew
Molded,shaped
Mole,groyne
Moment,minute
Monetary unit,dollar
Monkey,tinker
Monkey-bread tree,baobab
Moo-cow,heifer
Mooch,cadger
Mood,humour
Moral,lesson
Morality,ethics
Mortuary,morgue
Mossy,stodgy
Motivate,prompt
Motor,engine
Motor home,camper
Motor vehicle,hearse
Motto,mantra
,slogan
Mountainous,upland
Mouthwash,gargle
Movement,motion
Much,untold
Muck,manure
,sludge
Muddle,jumble
,welter
Muddled,woolly
Muffle,stifle
Muffler,damper
Multitude,masses
Mumble,mutter
Munificent,lavish
Murky,shaded
Musical composition,sextet
Musician,cantor
Mustang,bronco
Musty,mouldy
Mutter,mumble
,murmur
Muzzle loader,musket
Mythical monster,dragon
Nakedness,nudity
Nape,scruff
Napkin,diaper
Nasty,cruddy
,smutty
National flag,ensign
Natural depression,trough
,valley
Natural language,creole
,tongue
Natural object,cocoon
,tangle
Nautical,marine
Nearer,closer
Nearsighted,myopic
Nebulous,cloudy
Neck,cervix
Need,motive
Neglect,disuse
Negligible,paltry
Neigh,whinny
Nerve cell,neuron
Nervous,neural
,spooky
Nest,cuddle
,nuzzle
Net income,markup
Neurotic,phobic
New World vulture,condor
Newcomer,newbie
Noise,crunch
,racket
,rattle
,scrape
,whoosh
Nonchalant,casual
Nonchalantly,coolly
Nonsense,gibber
Nook,corner
Noon,midday
Northerner,yankee
Nose,nozzle
Nose count,census
Not acute,obtuse
Not alkaline,acidic
Not autumnal,wintry
Not awake,asleep
Not benign,malign
Not biennial,annual
Not blessed,cursed
Not blond,brunet
Not calm,stormy
Not cephalic,caudal
Not clear,opaque
Not coastal,inland
Not complex,simple
Not dejected,elated
Not delicate,rugged
Not disposed of,unsold
Not divided,united
Not dull,bright
,lively
Not falling,rising
Not fatty,nonfat
Not foreign,native
Not former,latter
Not frail,robust
Not gabled,hipped
Not generous,stingy
Not gradual,sudden
Not greater,lesser
Not innocent,guilty
Not latter,former
Not lowered,raised
Not malignant,benign
Not most,fewest
Not open,closed
Not past,future
Not physical,mental
Not postwar,prewar
Not private,public
Not profane,sacred
Not rough,smooth
Not singular,plural
Not smart,stupid
Not solid,liquid
Not sorrowful,joyful
Not straight,curved
Not stubborn,docile
Not thirsty,hungry
Not tired,rested
Not tough,tender
Not ventral,dorsal
Not weak,strong
Not wide,narrow
Not worse,better
Not written,spoken
Notched,jagged
Noted,famous
Nothing,naught
Notify,advise
Novelty,bauble
Nuclear,atomic
Nucleon,proton
Numb,afraid
,asleep
Number,addend
Nurse,suckle
Nut tree,cashew
Obeisance,bowing
Oblige,compel
Obliterate,efface
Obscure,unsung
Obstinate,cussed
Obtain,secure
Occupy,engage
,invade
Occur,happen
Ocean trip,voyage
Odd-toed ungulate,equine
Oddness,oddity
Offend,appall
,breach
Offended,pained
Offensive,creepy
,queasy
Officer,purser
Official,umpire
Oil well,gusher
Oily,greasy
Oink,squeal
Old World monkey,baboon
Old man,codger
Old woman,granny
Old-time,quaint
On base,aboard
On-off switch,toggle
Onionskin,flimsy
Opaque,fogged
Open,unlock
Opening,muzzle
Operator,driver
Opiate,heroin
Opinion,ruling
Opportunity,chance
Opprobrium,infamy
Optic,ocular
,visual
Optical illusion,mirage
Optical instrument,sights
Option,choice
Order,decree
,direct
,enjoin
,govern
,indent
Ordering,series
Ordinal,eighth
,fourth
,second
Organ,vitals
Organelle,cilium
Organic,manure
Orient,tailor
Oriented,headed
Orienting,homing
Ostracise,banish
Out of true,uneven
Outbuilding,garage
Outing,picnic
Outside,remote
Outstanding,unpaid
Overcome,defeat
Overflow,geyser
,runoff
Overrun,infest
Overseas,abroad
Overseer,ramrod
Overweening,uppity
Pace,stride
Pack,clique
Package,bundle
,parcel
Packed,jammed
Pad of paper,tablet
Paddle,dabble
,totter
Paean,eulogy
Pager,beeper
Paid,cashed
,paying
Pail,bucket
Painful,aching
Painfully,sorely
Painted,calico
,rouged
Painter,cougar
,cubist
Pair of tweezers,pincer
Palace,castle
Pale,blanch
,blench
Pancake,blintz
Pang,twinge
Panic,terror
Panther,jaguar
Panther cat,ocelot
Paradise,heaven
Parallel,analog
Paring,splint
Parka,anorak
Parliament,sevens
Parsimony,thrift
Partition,septum
Parturition,laying
Pass,elapse
,exceed
,expire
,perish
Passage,adagio
Passageway,arcade
,tunnel
Past,bygone
Pasta,noodle
Pastiche,medley
Patched,spotty
Pathology,lesion
Patterned,banded
,veined
Pavement,paving
Paving,tarmac
Paving stone,cobble
Pawpaw,papaya
Payment,refund
Peak,height
,heyday
,summit
,vertex
Pear-shaped,rotund
Peasant,cotter
Pedant,purist
Peddler,hawker
,pusher
Pedestrian,limper
,passer
,walker
Peeper,voyeur
Pelt,beaver
,pepper
Penalise,punish
Penetrate,pierce
Perceived,sensed
Perch,alight
Percolate,filter
Performance,encore
Performer,dancer
Performing,acting
Periodic,hourly
Periphery,fringe
Periwinkle,myrtle
Permeable,porous
Persecution,pogrom
Persist,linger
Persistent,dogged
Persnickety,snooty
,snotty
Person or animal,mascot
Personify,embody
Pervert,sadist
Pest,gadfly
Pester,badger
Pestilence,canker
Peter out,fizzle
Petition,prayer
Petrify,ossify
Pharynx,throat
Phrase structure,syntax
Physical condition,torpor
Physical phenomenon,energy
Physician,doctor
Physics,optics
Pick,choice
Picket fence,paling
Pickings,taking
Piece of cloth,swatch
Pierce,riddle
Piggy,piglet
Pigpen,pigsty
Pigsty,pigpen
Pillaged,looted
,sacked
Pillbox,turban
Pimple,hickey
Pin grass,clocks
Pinioned,winged
Pipe,shriek
Pique,offend
Piss,peeing
Pistil,carpel
Pitch,peddle
Pitcher,hurler
Pitiless,unkind
Pivot,swivel
Place,direct
,invest
,locate
,piazza
Place of business,office
Place of worship,chapel
,church
,mosque
,shrine
,temple
Placement,tandem
Placental,rodent
Plagiarist,pirate
Plague,blight
Plaid,tartan
Plain,homely
,steppe
,tundra
Plan,budget
,design
Plan of action,policy
Plane figure,oblong
,sector
Plant,embryo
Plant disease,canker
Plant fiber,cotton
Plant process,acumen
Plaster,stucco
Plastic,pliant
,teflon
Plate,chrome
,damper
Play,frolic
,gaming
Player,golfer
,scorer
Please,endear
Plenty,enough
Plight,pledge
Plod,trudge
Plot,garden
Plotter,mapper
Ploughed,plowed
Plowed,tilled
Ploy,gambit
Plucky,feisty
,spunky
Plug,spigot
,tampon
Plumbing fixture,shower
Plump,chubby
,fatten
Plunger,piston
Pneumatic tire,radial
Poached,boiled
Poem,ballad
,sonnet
Poignancy,pathos
Pointed,spiked
Pointer,cursor
Pointless,wasted
Police,patrol
Polished,milled
,urbane
Polo-neck,turtle
Poniard,bodkin
Pontificate,papacy
Pony,jigger
Pooch,barker
Pool,puddle
Poor devil,wretch
Poor person,pauper
Poorly,ailing
,peaked
,unwell
Popular music,reggae
Portable computer,laptop
Portray,depict
Posit,submit
Position,deploy
,goalie
,stance
,status
Positive,formal
Possession,assets
Possibility,theory
Postdate,follow
Potential,latent
Pouch,pocket
Pound,lumber
Powerful,brawny
,mighty
,potent
Powwow,huddle
Practice,ritual
Praise,eulogy
Prayer,appeal
Prayer beads,rosary
Preaching,sermon
Precede,forego
Precious,valued
,wanted
Precipitate,sludge
Predicament,plight
Pregnancy,parity
Premise,thesis
Premium,bounty
Premonition,boding
Present,submit
Preserved,potted
,smoked
,tinned
Preserver,salter
Press,adjure
Pressed,ironed
Pressing,urgent
Pretty,fairly
Prevent,defend
Prey,target
Prickle,tingle
Priest,bishop
Priesthood,clergy
Primarily,mainly
Primate,monkey
Principal,corpus
Principle,pillar
Prioress,abbess
Prissily,primly
Prize,trophy
Probably,likely
Procession,convoy
,parade
Produce,create
Productive,arable
Professed,avowed
Professional,critic
,yuppie
Profoundly,deeply
Program,parser
Prohibit,forbid
Prohibited,banned
Projectile,rocket
Proletarian,worker
Proletariat,labour
Promoter,barker
Promotion,advert
Prompt,incite
,remind
Promptly,pronto
Pronounced,marked
Pronouncement,dictum
Propagate,spread
Prophesy,preach
Prophet,oracle
Proposal,advice
Propose,advise
Prosecute,engage
Prosperous,golden
Protective covering,cloche
Protective fold,eyelid
Protein,enzyme
Provide,render
,supply
Provision,purvey
Prudish,prissy
Psychological state,morale
,nerves
Public house,saloon
Publicly announced,posted
Pudding,trifle
Pull,commit
Pull along,schlep
Pulverisation,powder
Punter,bettor
Purblind,obtuse
Purchasing,buying
Pureness,purity
Pursued,chased
Pursuer,chaser
Push,thrust
Quake,quiver
Qualify,modify
Quantitative,valued
Quarryman,cutter
Quarter,barrio
,canton
,ghetto
Quaver,warble
Question,wonder
Quibble,bicker
Quick,nimble
Quick bread,muffin
Quicker,faster
Quiet,hushed
,placid
Quietly,softly
Quill,pinion
Race,colour
,hasten
Rack,extort
,tripod
Racy,lively
Radio-controlled,guided
Raider,looter
Rail,revile
,vilify
Raillery,banter
Raise,ascent
,invoke
Rally,muster
Ramification,branch
Range,sierra
Ranked,graded
Rant,jabber
Rapid,speedy
Rarely,seldom
Rascal,monkey
Ratty,shabby
Ravine,canyon
Rayon stocking,nylons
Razorback,backed
Reach,attain
,strain
,strive
Reaction,reflex
Ready,primed
Ready-made,prefab
Reap hook,sickle
Rear of barrel,breech
Rearrangement,juggle
Rebellion,mutiny
Rebuff,slight
Rebut,refute
Recapture,retake
Recently,lately
Receptacle,hopper
Reception room,parlor
Recess,alcove
Recessed,sunken
Recharge,reload
Recognition,credit
Recorded,filmed
Recording,taping
Recovered,healed
Recreant,craven
Rectangle,square
Recur,resort
Recycle,rehash
Redden,madder
Reddish blue,violet
Redo,remake
Redress,remedy
Reduce,dilute
,shrink
,subdue
Reek,stench
Reeking,watery
Reexamine,review
Refer,denote
Reflect,mirror
,ponder
Reflection,musing
Reflector,mirror
Reflex,hiccup
,sneeze
Refrain,chorus
,desist
Refrigerator,fridge
,icebox
Refuge,asylum
,safety
Refuse,reject
,resist
Regard,esteem
Regenerate,revamp
Regional anesthesia,spinal
Regret,sorrow
Regular recurrence,rhythm
Regulation,assize
Reimburse,recoup
Reinforcement,reward
Reiterate,repeat
Reject,refuse
Rejected,jilted
Rejoin,retort
Relative,cousin
Relax,loosen
Release,waiver
Relief,succor
Religion,church
Religious festival,octave
Religious person,muslim
,novice
Relish,flavor
,pickle
Remains,corpse
Rematch,replay
Remember,recall
Remembering,memory
Remit,remand
Renege,revoke
Renounce,resign
Renter,tenant
Repair,bushel
,fixing
,remedy
,revive
,vivify
Repair shed,hangar
Repayment,refund
Repeat,recite
Repel,rebuff
Repent,regret
Replenish,refill
Reply,answer
Representation,memory
Repress,muffle
Reprobate,wretch
Reproducer,stereo
Repugnance,horror
Request,asking
,demand
Required,needed
Rescuer,savior
Reside,occupy
Resident,inmate
Residential district,suburb
,uptown
Resign,vacate
Resistant,immune
Resolution,answer
Respiratory disease,asthma
Rest,pillow
,remain
Restart,resume
Restaurant,bistro
,eatery
Restaurant attendant,busboy
Restless,uneasy
Restlessness,fidget
Restore,repair
Result,sequel
Resume,survey
Resuscitate,revive
Retail store,outlet
Retaliate,avenge
Retardation,idiocy
Retention,memory
Retool,revise
Retract,abjure
,recant
Retread,rework
Retreat,ashram
Retrograde,rehash
Return,rejoin
,revert
Revaluation,review
Reveal,unveil
Reverse,invert
Revoke,renege
Revolve,rotate
Rewrite,revise
Rheostat,dimmer
Rhetorician,orator
Rhododendron,azalea
Rich,robust
Riches,wealth
Ride horseback,gallop
Ridged,keeled
Ridiculous,absurd
Riffle,ripple
Right,access
Rightly,justly
Rightness,nicety
Rigorous,strict
Riming,rhymed
Ring,border
Ripening,ageing
Ripple,cockle
,ruffle
Rising,uphill
Risk,danger
,hazard
Robber,mugger
Robe,kimono
Rock,marble
,pebble
,pumice
,totter
Rodent,gerbil
Rogue,rascal
Roll,roster
Roll up,bundle
Rolled,furled
Roller,curler
Romance,french
Romp,tomboy
Root,carrot
Root vegetable,radish
,turnip
Rooted,frozen
Roundabout way,detour
Rouse,bestir
Rowboat,dinghy
Rub down,abrade
Rubber,arctic
,condom
,galosh
Rubbish,litter
Rubbishy,trashy
Rudiments,basics
Ruffle,ripple
,rumple
Ruffled,frilly
Ruined,undone
Rule,govern
,rubric
Rule-governed,lawful
Ruler,caliph
,sheikh
,sultan
Run out,expire
Run up,stitch
Runner,jogger
Rupture,hernia
Rush,induce
Sabotage,derail
,weaken
Sack,pocket
Sadness,sorrow
Safety,refuge
Sagely,wisely
Sailor,boater
Sailplane,glider
Saint,buddha
Sake,behalf
Sallow,sickly
Salt,tartar
Sampler,taster
Sandwich,burger
Sapience,wisdom
Sash,girdle
Satellite,planet
Satisfied,slaked
Satisfying,hearty
Saucer,discus
Saurian,lizard
Sausage,salami
Savior,christ
Scallop,cutlet
Scamper,scurry
Scanty,pantie
Scavenger,magpie
Scene,aspect
Scepter,bauble
Schedule,agenda
Scheme,system
Schemer,angler
Scholar,reader
Schoolteacher,scopes
Scissors,shears
Score,grudge
,scotch
,scribe
,seduce
Scoured,eroded
Scrabble,doodle
Scrape,kowtow
Scratch,boodle
,cancel
,excise
Scrawny,skinny
Scream,shriek
Screech,squawk
Screen,covert
,shield
Screw,jailer
Scribble,scrawl
Scuffle,tussle
Sculpin,grubby
Sculptor,carver
Sculpture,statue
Sculptured,graven
Sea horse,walrus
Sea squab,puffer
Seal,cachet
,gasket
Sealing material,filler
Sear,scorch
Search,lookup
Searcher,seeker
Season,spring
,summer
,winter
Seasonable,timely
Seat,saddle
Secret,enigma
,mystic
Secretion,nectar
Sector,sphere
Secular,layman
Secure,batten
,fasten
Securely,firmly
Security,surety
Sedately,calmly
Sedative,downer
Sedgy,grassy
Seed,source
Seedpod,peanut
Seedy,sordid
Seek,search
Seeker,finder
Seepage,oozing
Seesaw,teeter
Seize,clench
,clutch
Seldom,rarely
Select,choose
Selector,picker
Self-concern,egoism
Seller,vendor
Selling,resale
,retail
Send,divert
Sensitive,tender
Sentimental,slushy
Separate,divide
Separated,spaced
Series,cordon
,weekly
Server,waiter
Serviceable,useful
Serviceman,gunner
Serviette,napkin
Serving dish,tureen
Settlement,colony
Sewing,stitch
Sexuality,gender
Shade,nuance
Shake,joggle
,waggle
,wiggle
Shaken,jolted
Shaking,jiggle
Shaky,wobbly
Shamed,guilty
Shaped,molded
Sharp,astute
,shrewd
,shrill
Sharpness,acuity
Shaving,paring
Sheaf,bundle
Sheepskin,fleece
Shelf,mantel
Shell,casing
Shellfish,cockle
,mussel
Shelter,dugout
Shepherd dog,collie
Shift,switch
,wobble
Ship,embark
Shock,stupor
Shod,booted
Shoe,anklet
,cleats
,sandal
Shoot,birdie
,inject
,sprout
Shoot for,aspire
Shooting star,meteor
Shop,bakery
,bazaar
,bodega
Short,curtly
,stubby
Shortage,dearth
,famine
Shortcoming,defect
Shortcut,cutoff
Shorts,boxers
,trunks
Shot,pellet
,stroke
Shout,holler
Shouted,yelled
Shove,jostle
Show,circus
,depict
Shower,lavish
Shred,tatter
Shrink,wither
Shudder,shiver
,tremor
Shun,eschew
Shut,closed
Sick,pallid
Sick person,psycho
Sickly,sallow
Sickness,nausea
Sidetrack,siding
Sidle,sashay
Sift,winnow
Sifting,winnow
Sight,acuity
,vision
Sign up,enlist
Silently,mutely
Silken,satiny
Simple leaf,needle
Simpleton,schlep
Sinew,tendon
Sit down,lounge
,sprawl
Sitting,posing
,seated
Situate,locate
Situation comedy,sitcom
Sixpence,tanner
Skeletal muscle,biceps
Ski race,slalom
Skilled worker,editor
,fisher
,hunter
,router
Skimp,scrimp
Skin,shinny
Skin disease,eczema
,lichen
Slab,tablet
Slash,thresh
Slatternly,blowsy
,blowzy
Slayer,killer
Sleek,silken
Sliced,carved
Slick,glossy
Slickly,glibly
Slide fastener,zipper
Slight,little
Slipper,bootee
Slippery,tricky
Sloppy,marshy
,swampy
Slow,boring
Slug,bullet
Slump,slouch
Smack,smooch
,thwack
Small,humble
,little
Small measure,dollop
Smart,bright
Smile,simper
Smirk,simper
Smith,forger
Smitten,struck
Smoke,inhale
Smooth,fluent
,polish
Sneak,canary
,snitch
Snoop,sleuth
Snooze,catnap
Soar,billow
Sober,sombre
Social science,civics
Socialize,hobnob
Sodomite,bugger
Sofa,daybed
Soft,flabby
,gentle
,voiced
Soften,mellow
Solid body substance,enamel
Some point,midair
Sometime,former
Song,anthem
,ballad
Songbook,hymnal
Soppy,sodden
Soprano,treble
Sorrow,grieve
,regret
Soul,mortal
,person
Sound,chorus
,gurgle
,quaver
,rattle
,rumble
,rustle
,strait
Soup,bisque
Sour,rancid
,turned
Sown,seeded
Spacecraft,lander
Spadeful,shovel
Span,bridge
Spangle,sequin
Spare,scanty
Spasmodic,fitful
Speaker,talker
Specify,define
Speech act,denial
,naming
Speech pattern,accent
Spell,trance
Spend,afford
Spending,outlay
Spent,fagged
Sphere,sector
Spice tree,nutmeg
Spiel,patter
Spigot,faucet
Spike,impale
Spiral,gyrate
Spirit,intent
,python
Spirits,liquor
Spit,saliva
,skewer
Spite,malice
Splendor,luster
,lustre
Splinter,secede
,sliver
Split,cleave
,schism
Splodge,blotch
Spoil,impair
Spoof,parody
Spool,bobbin
Spore,pollen
Sport,racing
,riding
,rowing
,skiing
Sport coat,blazer
Sports equipment,weight
Sports fan,rooter
Sports implement,mallet
Spot,plaque
,smudge
Spread out,expand
Spread-out,fanned
Spreading,airing
Spring,bounce
Sprinkle,splash
Spud,potato
Spur,urging
Squashy,spongy
Squat,crouch
Squirm,wiggle
Staff,crutch
Stage dancing,cancan
Stagger,careen
Staid,sedate
Stairs,ladder
Stale,putrid
Stalk,branch
Stall,carrel
Stamp,emboss
Stark,severe
Start,depart
,opener
Startle,boggle
Starve,famish
State of,action
Statue,sphinx
Stature,height
Stays,corset
Stead,behalf
Steadfastly,firmly
Steady,becalm
Stellar,astral
Step,stride
Steps,stairs
Stick,adhere
,baffle
,cohere
,puzzle
Sticker,dagger
Stifle,dampen
Still,silent
,static
Stilt,piling
Stimulate,induce
Sting,hustle
Stingy,meager
,meagre
Stitching,sewing
Stool,toilet
Stop dead,freeze
Storyteller,fibber
Stout,portly
Straggle,sprawl
Strain,filter
Strand,maroon
Strange,quaint
Strangler,choker
Strategy,scheme
Stratified,bedded
Streamer,banner
Stress,strain
Stressful,trying
Strictly,purely
Stringed instrument,guitar
Stringy,sinewy
Stripe,streak
Stripping,baring
Strong,potent
Study,report
,sketch
,survey
Stuff,thrust
Stuffing,batten
Stunned,amazed
Stylish,snazzy
Subdivision,branch
Subject,expose
,submit
Submission,filing
Submit,accede
Subscriber,reader
Subshrub,thrift
Substance,poison
Substitute,backup
,ersatz
,relief
Subtract,deduct
Succulent,cactus
Suckled,nursed
Suds,lather
Sufferer,martyr
Suit,wooing
Sulky,gloomy
Sullenly,glumly
Sum of money,amount
Summerhouse,gazebo
Sundown,sunset
Sunglasses,shades
Sunny,cheery
Supernatural,occult
Supple,limber
Supplement,append
Supplication,prayer
Support,affirm
,defend
Suppurating sore,fester
Surface,palate
,screen
Surface-active agent,wetter
Surge,billow
Surpass,exceed
Surplus,excess
Surroundings,milieu
Suspend,dangle
Suspension,hiatus
,vapour
Sustain,suffer
Swaddle,swathe
Swamp,drench
Swank,chichi
Swap,barter
,switch
Swaybacked,dipped
Swear,assert
Sweater,jumper
Sweet roll,danish
Swelling,bunion
Swimmer,bather
,surfer
Swirl,vortex
Swish,classy
Swoop,pounce
Syndrome,autism
Systematize,codify
Table,shelve
Tablet,abacus
Tail bone,coccyx
Tailor,fitter
Taint,infect
Tainted in flavor,corked
Take for granted,assume
Take out,unpack
Take over,absorb
Take up,resume
Talented,gifted
Talisman,amulet
Talk,babble
,cackle
,dialog
,murmur
Tallness,height
Tamper,meddle
Tangle,tousle
Tap house,tavern
Taper,candle
Target,object
,quarry
Tarnish,darken
Tarry,linger
Tart,quiche
Tartar,dragon
Taste,sample
Tawdry,shoddy
Taxonomic group,phylum
Teachable,docile
Teaching,lesson
Team spirit,morale
Tearing,fierce
Tears,crying
Teat,nipple
Technicality,trifle
Tee shirt,jersey
Teeter,seesaw
Television equipment,camera
Tell,assure
Telling,cogent
,tattle
Temper,anneal
,harden
Tempestuous,stormy
Temple,pagoda
Tempo,pacing
Temporal arrangement,timing
Tempt,allure
,entice
,invite
Tenant,renter
Tender,cranky
,crispy
Tendril,cirrus
Tent,cabana
,encamp
Termination,ending
,expiry
Terrible,severe
Territorial division,county
Terrorist group,tigers
Test,tryout
Text,stanza
Textbook,primer
That is,strung
Theater stage,boards
Theory,egoism
Therapist,healer
Therefrom,thence
Thick,chummy
Thief,robber
Thin,papery
,sparse
Thirst,hunger
Thirsty,hungry
Thoroughfare,street
Thread,ribbon
Threat,menace
Three,troika
Three-base hit,triple
Throw,bemuse
,leaner
,stroke
Thrower,potter
Thrust,hurtle
,poking
Thumb,finger
Time interval,period
Time of year,season
Time period,decade
,season
Timid,unsure
Tiny,bantam
,petite
Titillated,teased
Titillation,tickle
Title,mister
Title used,madame
Titter,giggle
Tobacco user,smoker
Toilet,throne
Toiletry,lotion
Tonal pattern,melody
Tone,timbre
Tool,bender
,plough
,stylus
Top worn,blouse
Topple,tumble
Torpedo,gunman
Torsion,torque
Totter,toddle
,waddle
Touched,grazed
,insane
Tower,column
,turret
Track,runway
Trade,export
,import
Tradition,custom
Tramp,hiking
Transcribed,canned
Transfer a file,upload
Transform,become
Transmitter,sender
Trap,ambush
,bunker
Travel,follow
,hurtle
,return
Treasurer,bursar
Treat,handle
,regale
Treated,burned
Treble,triple
Tree,acacia
,bonsai
,cassia
,willow
Trefoil,clover
Trench,furrow
Trespass,inroad
Tricky,catchy
Tried,tested
Trifle,trivia
Trim,reduce
Trip,errand
Trope,simile
Trouble,bother
Troublemaker,rioter
Trough,gutter
,manger
Trouser,slacks
Truly,really
Trumpeter,bugler
,herald
Trunks,shorts
Trustee,regent
Truth,truism
Tube,barrel
,column
,siphon
,vessel
Tubercle,nodule
Tuck,insert
Tumble,topple
Tumult,uproar
Tuna,bonito
Tunnel,burrow
Turbaned,hatted
Turn up,locate
Turning point,corner
Turnout,outfit
Twenty-four hours,morrow
Twice,doubly
Twilled,corded
Twin,gemini
Twine,string
Twist,device
,sprain
,squirm
,wrench
,writhe
Two-base hit,double
Two-channel,stereo
Two-dimensional,planar
Two-piece,bikini
Typewriting,typing
US chief justice,fuller
US comedian,fields
US evangelist,sunday
US general,groves
US literary critic,brooks
US slave,turner
US writer,warren
,wilder
,wright
Unconditional,vested
Unconventional,spacey
Uncover,reveal
,unveil
Under,nether
Undergraduate,senior
Underground,secret
Underhanded,sneaky
Underside,bottom
Undertake,tackle
Undo,unwrap
Unemotional,chilly
Uneven,patchy
Unfair,unjust
Unfastened,untied
Unfortunate,victim
Ungodly,sinful
Ungulate,hoofed
Unhatched,unborn
Unify,mingle
Uninformed,unread
Unintelligible,opaque
United,agreed
,joined
Uniting,merger
Universe,nature
Unjust,unfair
Unlearned,innate
Unleash,uncork
Unobserved,unseen
Unpleasant person,mocker
Unravel,unpick
Unroll,unfurl
,unwind
Unscathed,unhurt
Unshapely,knobby
Unspoken,unsaid
Untie,unlace
Unwind,unroll
Unwoven,felted
Up-to-the-minute,latest
Upland,alpine
Upraised,lifted
Uproar,hubbub
,tumult
Upstart,junior
Usage,custom
Useful,usable
User,wearer
Utilitarian,useful
Utterance,paging
Vacationer,camper
Vain,futile
Validate,ratify
Validity,rigour
Valley,ravine
Valuable,worthy
Value,assess
Variable,scalar
,vector
Variation,mutant
Variety,motley
Variety meat,giblet
,organs
Varmint,vermin
Vary,depart
Varying,varied
Vault,hurdle
Vegetable,veggie
Vegetation,browse
Vehicle,sleigh
Vendor,seller
Veneer,facing
Venue,locale
Verbal noun,gerund
Verse,poetry
Vertebrate,mammal
Very sad,tragic
Vessel,bedpan
,boiler
,bottle
,censer
,galley
Vial,ampule
Victor,winner
Videlicet,namely
Vignette,sketch
Vigor,energy
Village,pueblo
Violet,purple
Violin,fiddle
Virago,amazon
Visit,impose
Visual sensation,vision
Visual signal,beacon
Vital principle,spirit
Vocalist,singer
Voguish,trendy
Voice box,larynx
Volatile,fickle
Volcanic rock,basalt
Volunteer,unpaid
Vomit,puking
Vote,ballot
Vote counter,teller
Voucher,coupon
Wage,salary
Wager,stakes
Wages,reward
Waiter,server
Wake,awaken
Wakeful,waking
Walk,tiptoe
,wading
Wallop,impact
Wanderer,spider
Wandering,mobile
,roving
Wane,ebbing
Want,desire
Wanted,sought
War paint,makeup
Warm,tender
Warmer,heater
Warning,threat
Wash,dampen
Waste,barren
,sewage
Watch,picket
,sentry
,spying
Water,piddle
Water chickweed,blinks
Water ice,icicle
,sorbet
Watercourse,stream
Watercraft,vessel
Wave,beckon
Waver,falter
Weak,anemic
Wealth,riches
Weasel-worded,hedged
Weather,endure
Weed,nettle
Weekday,friday
,monday
Well,easily
Welter,wallow
Whack,wallop
Whalebone,baleen
Whipping,snappy
White,bleach
Wicker,caning
Wide,astray
Wide-eyed,opened
Wide-ranging,varied
Wife,matron
Wild sweet pea,catgut
Wildfowl,grouse
Wind,easter
,thread
Windy,breezy
Wine bottle,magnum
Wing,fender
Wipe,sponge
Wired,bugged
,pumped
Wise man,mentor
Wish,please
With violent,wildly
Withdraw,recede
,remove
,retire
Wither,shrink
Within,inside
Without light,darkly
Withstand,resist
Witness,viewer
Wobble,shimmy
Woebegone,woeful
Woman,geisha
Womb,uterus
Wonder,marvel
Wood,bamboo
,cherry
,forest
,linden
,poplar
,spruce
,walnut
,wicker
Woody plant,lupine
Wooer,suitor
Wool,alpaca
,fleece
,shoddy
Woolgathering,dreamy
Woolly,addled
Word of honor,parole
Worker,beater
,caster
,hanger
,washer
Workout suit,sweats
Workplace,studio
World,global
,humans
,public
Worm,insect
Worn,frayed
,ragged
Worship,revere
Wound,coiled
,injure
,lesion
Wounded,maimed
Wrecking,razing
Wretchedness,misery
Wrist,carpus
Wrist bone,carpal
Writer,author
Writing implement,crayon
,marker
,pencil
Writing paper,vellum
Wrong-side-out,turned
Wrongdoer,abuser
Yarn,thread
Yawning,drowsy
Yearly,annual
Yield,afford
,output
,relent
Young,boyish
,vernal
Young mammal,kitten
Youth subculture,bikers
Zeal,ardour
Zephyr,breeze
Zero,nought
Zest,pepper
,relish
Zone,island
Abandon,consign
,forsake
Abnormality,anomaly
About,roughly
About-face,undoing
Absence,default
Absolutely,utterly
Absolved,cleared
Absorb,engross
Abstainer,ascetic
Abstinence,fasting
Abundant,teeming
Abuzz,buzzing
Academic degree,honours
Academic term,session
Accent,dialect
Accept,believe
,consent
,welcome
Accessory,abetter
,abettor
Accident,lottery
Acclaim,applaud
Account,history
,invoice
Acculturation,culture
Accumulate,collect
Accumulated,accrued
Accumulation,accrual
,buildup
Accurate,precise
Accuse,arraign
,impeach
Acetaminophen,tylenol
Acid,caustic
Acknowledgment,apology
Acquire,develop
Acquirer,securer
Acquiring,getting
Acrid,pungent
Acting,heroics
,playing
Activate,trigger
Actor,actress
Actress,starlet
Actual,current
,genuine
,literal
Acute,intense
Adage,proverb
Adamant,diamond
Adapted,altered
Add oxygen to,oxidise
,oxidize
Address,oratory
Adieu,goodbye
Adjudge,declare
Adjust,conform
Adjustment,voicing
Administrator,prefect
,raffles
Admit,involve
Admonish,caution
,reprove
Admonition,warning
Adolescent,teenage
Adopt,acquire
,espouse
Adorned,studded
Adornment,circlet
,epaulet
,jewelry
,pendant
,rosette
Adrift,aimless
Adult,grownup
Adult male,widower
Adulterate,debased
Advance,elevate
,promote
Adversary,duelist
Advise,apprise
,apprize
,counsel
,propose
,suggest
Advocate,counsel
Aerated,charged
Aerial,antenna
Aerodynamic,flowing
Affable,cordial
Affectation of,coyness
Affected,stirred
,touched
Affinity,kinship
Affixed,mounted
Afloat,flooded
Afraid,alarmed
Afterthought,rethink
Agaric,blusher
Aged,ripened
Agent,antacid
,coolant
,thinner
Aggressive,scrappy
Aggressively,sharply
Agitate,disturb
Agitation,ferment
,shaking
,stewing
Agriculture,farming
Ahead,onwards
Airfield,airport
Airfoil,aileron
Airway,airline
Aisle,gangway
Akin,kindred
,similar
Alarm,foghorn
,horrify
Alga,seaweed
Allegory,parable
Alleviate,relieve
Allied,aligned
Alligator pear,avocado
Alliterative,rhyming
Allow,earmark
,reserve
Alloy,amalgam
Alloyed,blended
Also,besides
Altered,adapted
,revised
Alternatively,instead
Altogether,totally
Amalgamation,uniting
Amaze,astound
Amazed,stunned
Amble,saunter
Amends,damages
Ample,sizable
Amplify,magnify
Amused,pleased
Amusing,comical
Analgesic,anodyne
,aspirin
,codeine
Analyse,dissect
Analyze,compare
Anarchic,lawless
Ancestor,forbear
Angelic,saintly
Angered,enraged
,furious
Angle,azimuth
Angry,furious
Animal,critter
Animal product,beeswax
Animal skin,leather
Animal trainer,handler
Animate,inspire
Anniversary,jubilee
Announce,declare
Annoyed,harried
,nettled
,steamed
Annoying,galling
Annual,almanac
Answer,counter
,solvent
,suffice
Antagonistic,counter
Antediluvian,ancient
Antelope,gazelle
Anthology,omnibus
Anticipate,foresee
Anticipated,awaited
Antimalarial,quinine
Antiquated,archaic
Anxious,nervous
Apart,asunder
Appal,outrage
Appalled,shocked
Apparatus,aerator
Appareled,dressed
Apparent,evident
,obvious
,seeming
Apparently,plainly
Apparition,phantom
,spectre
Appealing,likable
Appeasement,calming
Appendix,codicil
Application,plating
,tinning
Apply,enforce
,utilise
,utilize
Appointed,decreed
Appreciate,revalue
Approach,closure
Appropriator,poacher
Aptly,capably
Arbitrate,mediate
Arced,arching
,curving
Arch,playful
,puckish
Ardent,fervent
Area,bullpen
Arena,stadium
Argue,contend
Arise,develop
Aristocrat,baronet
Armory,arsenal
Army unit,brigade
,company
,platoon
Aroma,perfume
Aromatic hydrocarbon,benzene
Arranged,ordered
Arranger,adapter
Array,regalia
Arrow,pointer
Articulated,jointed
Artificer,armorer
Artificial,stilted
Artillery,battery
Artist,painter
,stylist
Artistry,prowess
Artlessly,crudely
Artwork,drawing
Asexual reproduction,budding
,fission
Ashcan,dustbin
Asking,request
Aspersion,slander
Assail,bulldog
Assault,mugging
Assembly,council
Assent,connive
Assets,capital
Assign,ascribe
Assist,service
Associate,comrade
,connect
,consort
Assorted,various
Assumption,premise
Assure,promise
Asterisked,starred
Astonishing,amazing
Astringent,acerbic
At the present,anymore
Athlete,acrobat
,gymnast
,hurdler
,striker
,swimmer
Atmosphere,cyclone
Atomic,nuclear
Atone,expiate
Atrophy,wasting
Attach,impound
Attack,bombing
,seizure
Attack aircraft,fighter
Attacker,avenger
Attainment,success
Attempt,batting
Attendant,bellboy
,bellhop
,checker
Attention,tending
Attest,testify
Attire,costume
Attitude,posture
Attraction,binding
,gravity
Attractive,winsome
Audience,gallery
,hearing
,viewers
August,revered
Authorisation,mandate
Authorise,empower
Auto,minivan
Automobile,machine
Autonomy,liberty
Avid,zealous
Avoid,deflect
,nullify
Award,laurels
Aware,mindful
Awful,amazing
,awesome
,dreaded
,fearful
Babble,blither
Babyhood,infancy
Back,endorse
,support
Back up,support
Background,desktop
,setting
Backing,funding
Backstop,catcher
Badminton,doubles
,singles
Baggage,satchel
Bagging,sacking
Baked,parched
Balance,residue
Ball,globule
Balladeer,crooner
Ballplayer,fielder
Balmy,clement
Band,isthmus
Band aid,quickie
Bandit,brigand
Bank,deposit
Bare-breasted,topless
Barge,lighter
,pontoon
Barreled,pointed
Barrenness,aridity
Barrier,fencing
,grating
,railing
Bartender,barmaid
Base,immoral
Basics,bedrock
Bass,bombard
Baste,clobber
,tacking
Bastion,citadel
Bather,swimmer
Batsman,slugger
Batter,batsman
Battering,banging
Battle,wrestle
Beady,jeweled
Beaked parsley,chervil
Beam,shoring
Beaming,radiant
Bean tree,catalpa
Bear,contain
Bearer,carrier
Bearing,dignity
,heading
Beast,wildcat
Beastly,hellish
Beat,cadence
,exhaust
,outplay
Beauty,glamour
Bedclothes,bedding
,bedroll
Bedroom,boudoir
Beetle,ladybug
Before,earlier
Beginning,genesis
,kickoff
,startup
Behave,comport
,fluster
Belch,burping
Believer,apostle
Bellied,bulbous
Belligerence,warpath
Belligerent,fighter
,warring
Below,beneath
Bemoan,deplore
Bender,carouse
Beneficiary,legatee
Berry,currant
Beryl,emerald
Beset,encrust
Besot,stupefy
Bespeak,request
Best,optimal
,optimum
Best-selling,popular
Bestial,brutish
Betray,deceive
Betrayal,treason
Betrayer,traitor
Better,educate
,enhance
,improve
Bibulous,drunken
Bidding,command
,summons
Big cat,cheetah
Big shot,knocker
Bigwig,kingpin
Bill,placard
,posting
Billow,balloon
Billowing,surging
Biological research,cloning
Bird,razzing
,shuttle
Bird of prey,vulture
Birth defect,harelip
Bishopric,diocese
Bison bison,buffalo
Biting,nipping
,painful
Bitterness,rancour
Blab,prattle
Black-and-blue,injured
Blackball,barring
Blackout,amnesia
Blame,blasted
,blessed
,goddamn
Blarney,coaxing
Blazing,glaring
Blimp,sausage
Blind,dazzled
,shutter
Blinding,blazing
Blink,winking
Blithely,happily
Block,occlude
Blocked,plugged
Blood relation,cognate
Blood sport,hunting
Bloodletting,cupping
Blow,setback
Blow-by-blow,careful
Blower,bellows
Blowout,runaway
Blue,profane
Blues,vapours
Blunder,bloomer
,blooper
Bluntly,roundly
Bluster,bravado
Boaster,bragger
Boat,gondola
Boat-shaped,concave
Body,carcass
,carrion
,college
,leaders
Body of water,estuary
Body part,withers
Body suit,leotard
Bogeyman,bugaboo
,bugbear
Boiled,poached
Boiling,stewing
Bolshevik,marxist
Bolt,abscond
,rigidly
,stiffly
Bomb,grenade
Bombardment,barrage
Bond,shackle
Bondage,slavery
Bone,cranium
,phalanx
Bonnet,cowling
Booby trap,pitfall
Book,catalog
Boom,bonanza
,godsend
,roaring
,thunder
Boot,kicking
Bordello,brothel
Bordered,fringed
Borderline,minimal
Bore,caliber
,calibre
,windbag
Born,hatched
Boss,foreman
Botch,blunder
Botched,bungled
Bother,trouble
Bothered,daunted
Bound,chained
,confine
,leaping
Bound up,related
Boundary,surface
Bouquet,corsage
Bourgeois,burgher
Brag,crowing
Braggart,boaster
Braid,pigtail
Brain disorder,aphasia
Brainstorm,insight
Branching,forking
Brass,clarion
Bravado,bluster
Bravery,courage
Brawl,wrangle
Breach,violate
Bread,cracker
Break,divulge
,respite
,violate
Break up,disrupt
Breastbone,sternum
Breather,snorkel
Breathing,smoking
,snoring
Breathing device,snorkel
Bridal,nuptial
Bridge,auction
,viaduct
Brief,concise
Briefness,brevity
Bright,hopeful
Bring,deliver
Bring about,produce
Bring forth,produce
Bristly,prickly
Broiled,grilled
Broken,crushed
,humbled
Brooding,pensive
Broom,heather
Brotherly love,charity
Brow,hilltop
Brown coal,lignite
Brownie,gremlin
Bruise,contuse
Brunet,browned
Brush,thicket
Brusquely,bluntly
Brutal,bestial
Bubbling,foaming
Buff,caramel
,groupie
Buffer,cushion
Build,anatomy
,chassis
Building,edifice
,rotunda
Bulbous,bellied
Bull,bruiser
Bullfighter,matador
Bunch,cluster
Bundle,package
Bungalow,cottage
Bungled,botched
Bungler,bumbler
Bunker,foxhole
Buoy up,lighten
Burden,loading
Burdened,saddled
Burdensome,onerous
Burial,burying
Burn,cremate
,smolder
Burst,bristle
,explode
,shatter
Bush,outback
Business enterprise,finance
,tourism
Bust,rupture
Butcher,bungler
,knacker
Butchery,carnage
Buxom,stacked
By that means,thereby
Bypass,beltway
Cabal,faction
Cackle,chatter
Cacophonous,jarring
Cajole,wheedle
Calculate,compute
Caliber,quality
Calico,painted
Call,predict
Call forth,provoke
Caloric,thermal
Camp,bivouac
Campaign,crusade
Camping,tenting
Can-do,dynamic
Candelabrum,menorah
Candidate,nominee
Candy,caramel
,gumdrop
,lozenge
Capped,crowned
Capsule,eyeball
Captain,skipper
Captivated,charmed
Capture,seizure
Cardinal,billion
,carmine
,fifteen
,hundred
,million
,seventy
,sixteen
,zillion
Cardsharp,sharper
Care,nursing
Career,calling
Careful,thrifty
Carefulness,caution
Carriage,chariot
,hackney
Carrier,mailman
,newsboy
,postman
Carry,channel
,express
Cartilage,gristle
Cartilaginous,rubbery
Case,baggage
,lawsuit
,luggage
,patient
Cast,upchuck
Casting,molding
Casual,fooling
Catastrophic,ruinous
Catch,bewitch
,capture
,enamour
,gimmick
Cattle thief,rustler
Causing,sending
Cauterise,callous
Cavalryman,trooper
Caveat,caution
Cavil,quibble
Ceding,cession
Celebrate,lionize
Celebrated,storied
Cell,cubicle
Center,essence
,halfway
,nucleus
Central,bifocal
Century,hundred
Ceramic ware,pottery
Ceremony,funeral
Certify,license
Chafe,scratch
Challenge,dispute
,impeach
Chamber,bedroom
,furnace
Champion,hotshot
Championship,backing
Chance,fortune
Chandelier,pendant
Change integrity,thicken
Change of course,turning
Change of location,descent
,flowing
Change of state,wetting
Change over,convert
Change surface,roughen
Change taste,sweeten
Channel,limbers
Chap,crevice
,fissure
Chapped,cracked
Char,blacken
Character,heroine
,persona
,quality
Characteristic,feature
Charge,appoint
,billing
,consign
,mission
,postage
Charge sheet,blotter
Charged,aerated
Charger,courser
Charming,magical
Chart,profile
Chased,pursued
Chaser,pursuer
Chattel,movable
Chatterbox,babbler
Cheap,chintzy
Check,control
Checker,chequer
Checkup,medical
Cheek,buttock
Cheekily,brashly
Cheer,barrack
,hearten
Cheese,cheddar
Chemical element,sulphur
Chemical process,gassing
Chemical weapon,teargas
Chemistry,alchemy
Chequer,checker
Chequered,checked
Chest,dresser
Chevron,stripes
Chew over,bethink
Chicken,crybaby
Chiding,wigging
Chili pepper,cayenne
Chilling,shivery
Chirrup,twitter
Chopper,cleaver
Chortle,chuckle
Chorus,refrain
Chosen people,hebrews
Christen,baptise
,baptize
Chromatic,coppery
Chuckle,chortle
Church founded,mormons
Churning,roiling
Chute,skydive
Cigar,cheroot
Cilium,eyelash
Cinder,clinker
Cinematography,filming
Circuit,clipper
Circumscribed,limited
Circumstance,context
Citadel,bastion
Citizen,freeman
City in Morocco,tangier
Civilian clothing,civvies
Civilisation,culture
Civilised,genteel
Clack,clatter
Clad,clothed
Claim,profess
,purport
Clamor,blaring
Clash,collide
Class,stratum
Classification,sorting
Clean,legible
,perfect
,unarmed
Cleaning,purging
Cleansing agent,shampoo
Clear,realise
Clearance,headway
Clearness,clarity
Clergyman,acolyte
Cleverly,smartly
Clipped,trimmed
Clog,congest
Clogged,clotted
Close,airless
,ambient
,walking
Closest,nearest
Closure,cloture
Cloth,textile
Clothe,garment
Clothed,arrayed
,mantled
,wrapped
Clothes,apparel
Clothes dryer,wringer
Clothing,garment
,uniform
Clotted,clogged
Cloture,closure
Cloud,aerosol
,cumulus
,obscure
Cloudburst,torrent
Cloy,surfeit
Club,cabaret
,society
Clump,cluster
Clumsy,awkward
Coach,manager
,omnibus
Coagulate,curdled
Coal miner,collier
Coat,encrust
Coating,gilding
,lacquer
,varnish
Coaxing,blarney
Cock,rooster
,swagger
Cocktail,martini
,stinger
Coffer,caisson
Cognomen,surname
Coil,corolla
Coincide,overlap
Cold,inhuman
Cold cereal,granola
Colic,griping
Collage,montage
Collapse,crumble
,crumple
,deflate
Collect,compile
Collectible,payable
Collectively,jointly
Colonised,settled
Colonist,settler
Coloring,tinting
Coloring material,pigment
Column,obelisk
Comb,ransack
Combatant,brawler
Combustion,burning
Come,descend
,emanate
Come before,precede
Come through,succeed
,survive
Comestible,eatable
Comeuppance,deserts
Comfort,console
Command,bidding
,control
,mastery
Commandeer,carjack
Commerce,trading
Commiserate,condole
Commit,entrust
Commitment,loyalty
Commodity,entrant
Common soldier,private
Commonly,usually
Commonplace,bromide
Communicate,enquire
,inquire
,project
Communion,sharing
Communism,marxism
Compact,summary
Compare,collate
Comparison,analogy
Compartment,cockpit
Compatibility,harmony
Competition,contest
,rivalry
Competitive,matched
Complain,protest
Complaint,ailment
Complete,allover
,sodding
,staring
Component part,portion
Composition,penning
,writing
Compound,caustic
,combine
,incense
,menthol
,nitrate
,polymer
Comprehensive,plenary
Comprehensiveness,breadth
Comprise,contain
Compunction,remorse
Computer,website
Concealment,stealth
Concede,confess
,forgive
,profess
Conceptualization,framing
Concern,pertain
Conclude,resolve
Concoction,mixture
Condiment,chutney
,ketchup
,vinegar
Conditions,weather
Confer with,consult
Conference,seminar
,session
Confess,concede
Confident,assured
,capable
Configuration,contour
Confine,enclose
Conflicting,opposed
Conformity,keeping
Confuse,obscure
Confused,baffled
,garbled
Confusion,bluster
Congealed,jellied
Conjecture,suppose
Conjugate,coupled
Connection,joining
,linkage
Conscious,witting
Consecutive,ordered
Consider,believe
,include
Considered,advised
Consolation,comfort
Console,comfort
Consonant,lingual
Conspicuous,blatant
Conspire,collude
Constellation,scorpio
Constitute,compose
Constrain,stiffen
Construct,concept
,retrace
Constructor,builder
Consultant,adviser
,advisor
Consume,deplete
,exhaust
Consumer,drinker
Contagious disease,measles
Container,capsule
Contemplate,reflect
Contempt,despite
Contend,compete
Contention,arguing
Contest,playoff
Continue,mummify
,proceed
Continuing,chronic
Contorted,writhed
Contract,abridge
,shorten
Contradiction,paradox
Contrary,wayward
Contribute,conduce
Control,operate
,preside
Convalesce,recover
Convenience food,takeout
Convention,pattern
Convergent,focused
Conversation,talking
Convert,compost
Converted totally,ionized
Convex,bulging
Conveyance,vehicle
Convulsion,turmoil
Convulsive,violent
Cook up,concoct
Cooked,braised
,roasted
,toasted
Cookie,biscuit
Cooking utensil,griddle
Cope,grapple
Copy,casting
,imitate
Cordial,affable
,liqueur
Core,nucleus
Cornered,trapped
Corona,aureole
Corporal punishment,stoning
Corporate executive,insider
Corpse,remains
Correct,chasten
Correction,erasure
Corridor,hallway
Corrosion,rusting
Corrupt,crooked
,deprave
,tainted
Corsage,bouquet
Cosmic time,equinox
Cost,payment
Counter,foresee
,riposte
Counterfeit,forgery
Coupling,pairing
Coupon,voucher
Courage,bravery
Courageously,bravely
Courser,charger
Court,assizes
Covenant,compact
Cover,blanket
,embrace
,masking
,overlay
,sheathe
Covered,crusted
Covering,coating
,earmuff
,lapping
,matting
Coveted,desired
Covetous,jealous
Cowboy,cowgirl
,cowhand
Cracked,bonkers
,chapped
,haywire
Cracker,pretzel
,redneck
Craft,cunning
,slyness
Craftsman,artisan
Cranky,peevish
Crash,clangor
Creak,screech
Creation,classic
,product
Crime,treason
Criminal,traitor
Crimson,flushed
Crinkled,rippled
Critical,searing
Criticism,slating
Crocus,saffron
Crooked,hunched
,stooped
Crop,harvest
Cross,crabbed
,grouchy
Crossing,fording
Crowded,huddled
Crown,coronet
,pennant
,treetop
Crucify,mortify
Crumbly,friable
Crunch,crackle
Crush,oppress
Crying,bawling
,sobbing
,wailing
,weeping
Cuckoo,jackass
Cuff,manacle
Culinary art,cuisine
Cultivation,tilling
Culture,letters
Current,ongoing
Curse,nemesis
Curtain,drapery
,festoon
Curve,scallop
Cushioning,padding
Cusp,leaflet
Custodian,curator
,janitor
Customer,shopper
Cut of meat,brisket
,sirloin
Cut off,severed
Cut with,scissor
Cutaneous sensation,itching
Cutlet,scallop
Cutting,carving
,haircut
,pruning
Cutting tool,cutlery
Cyclone,typhoon
Cylindrical lining,bushing
Dagger,obelisk
Dainty,mincing
Dais,rostrum
Damaged,riddled
Damages,redress
Damaging,harmful
Dance,foxtrot
Dance music,ragtime
Dandy,gallant
Dangerous,serious
Dappled,mottled
Dash,panache
Database,listing
Daydream,reverie
Daylight,daytime
Daytime,evening
Dead,drained
,extinct
,precise
Deaden,petrify
Deadlock,impasse
Deadly,baneful
Deal,bargain
,conduct
Dealings,traffic
Dear,beloved
,sincere
Dearth,paucity
Death,decease
Deathless,undying
Debar,suspend
Debility,frailty
Debonair,chipper
Decade,fifties
,sixties
Decency,modesty
Decide,measure
,resolve
Decision making,judging
Declare,adjudge
,profess
,promise
Declared,alleged
Declination,regrets
Decomposition,rotting
Decorate,garland
Decorated,adorned
Decoration,beading
,cockade
,garnish
,hanging
Decrease,cutback
,dwindle
,wastage
Decreased,reduced
Decry,condemn
Dedicated,devoted
Deduce,surmise
Deep,cryptic
Defamation,calumny
,slander
Defeat,licking
Defect,blemish
Defend,protect
Defendant,accused
Defense,bastion
Defile,tarnish
Define,delimit
,specify
Defining,shaping
Definite,certain
Definitive,classic
Deflection,bending
Deform,contort
Defraud,swindle
Defrayal,payment
Degrade,cheapen
,devalue
Degree,caliber
,calibre
,extreme
Deice,defrost
Deity,goddess
Deject,depress
Delectation,delight
Delegate,devolve
Deleterious,hurtful
Deliberate radiation,jamming
Delicacy,finesse
Delicate,fragile
Delimited,bounded
Delinquent,overdue
Delivery,airdrop
Deliveryman,milkman
Delude,deceive
Demand,require
Demean,degrade
Demeanor,manners
Democratic,popular
Demolish,swallow
Demonstrate,certify
,exhibit
,present
Denial,refusal
Densely,thickly
Denseness,density
Deny,disavow
Departure,takeoff
Dependent,reliant
Depict,portray
Depilation,shaving
Depository,archive
Depot,storage
Depreciate,devalue
Deprive,bereave
Deprived of sight,blinded
Descend,cascade
Descending,raining
Descent,sinking
Desensitizing,numbing
Deserved,merited
Design,pattern
,purpose
Desire,craving
Desired,coveted
Desirous,wishful
Desperation,despair
Despise,disdain
Despite,disdain
Dessert,compote
Destroyed,totaled
,wrecked
Detail,minutia
Detect,observe
Detected,noticed
Detection,sensing
Detention,custody
Detention cell,bullpen
Determination,finding
Determine,rectify
Detonate,explode
Detractor,knocker
Develop,educate
,outgrow
Development,growing
Devil,hellion
Devilish,roguish
Devoutly,piously
Diabolical,demonic
,satanic
Diacritical mark,cedilla
Diagonal,slanted
,sloping
Diamond,infield
Diary,journal
Dictatorship,tyranny
Difference,dispute
Different,diverse
,unusual
Difficulty,problem
,trouble
Diffuse,pervade
Diffusion,osmosis
Dilate,distend
Diminution,decline
Dinghy,rowboat
Diplomatic building,embassy
Direct,conduct
,operate
,upfront
Directing,guiding
Directness,candour
Director,manager
Dirge,requiem
Dirigible,airship
Dirt,scandal
Dirty,corrupt
,illegal
,muddied
,unclean
Dirtying,soiling
Disappointment,letdown
Disapprobation,censure
Disapproval,dislike
Disaster,tragedy
Disbeliever,atheist
Disbursement,expense
Disc,platter
Discard,abandon
,dispose
Discharge,venting
Disciple,animist
Discipline,mortify
,science
,subject
Discolor,blacken
Discount,dismiss
Discourse,context
,discuss
Discourteous,caddish
Discourtesy,offense
Discredited,damaged
Discrepancy,variant
Discriminate,isolate
Disdain,despise
Disease,endemic
Disengagement,pullout
Disguised,cloaked
Dish,burrito
,custard
,pudding
Disjoint,divorce
Disk,frisbee
Disorder,choking
,rioting
Disorderly,chaotic
,jumbled
Dispatcher,starter
Dispel,scatter
Dispenser,inhaler
Disperse,disband
,scatter
Displace,preempt
Display,exhibit
Dispose,discard
Disprove,confute
Disputant,accuser
Dissemble,pretend
Dissipated,betting
Dissolution,breakup
Dissolve,disband
Distance,mileage
,yardage
Distant,faraway
,removed
Distinct,decided
,defined
Distinctive,typical
Distinguish,discern
Distort,falsify
Distorted,twisted
Distortion,warping
Distressed,unhappy
District,enclave
Distrust,suspect
Disturbed,worried
Diversion,bathing
,dancing
Diversity,variety
Diverting,amusing
Divine,creator
,godlike
Dizziness,vertigo
Dock,bobtail
Doctor,surgeon
Doctrine,animism
,dualism
Document,charter
Dogmatism,bigotry
Domain,emirate
Domed,vaulted
Dominate,eclipse
,possess
Done,through
Doomed,unlucky
Doped,drugged
Dopey,foolish
Dotted,flecked
,specked
Double,twofold
Double reed,bassoon
Doubter,sceptic
,skeptic
Doubtful,dubious
Dousing,ducking
Dowered,endowed
Down,consume
Draft,draught
Drafting,drawing
Drag,embroil
Dramatics,theater
Drape,curtain
Draw,attract
,hooking
Drawing,diagram
,lottery
,tracing
Drawn,haggard
Dreamlike,surreal
Dreamy,languid
Drenching,soaking
Dress,clothes
Dressed,attired
Dressing,binding
Drift,impetus
Drilled,trained
Drink,boozing
Drinker,guzzler
Drinking vessel,tankard
Drive,joyride
,parkway
Drivel,slobber
Drool,baloney
Drooping,nodding
,sagging
Drop,flatten
,neglect
,plummet
Dropping,falling
Drowsy,yawning
Drudging,toiling
Druggist,chemist
Dryness,drought
Dual-lane,divided
Duck,mallard
,redhead
Ducking,dousing
Ductile,pliable
Duds,threads
Dull,muffled
Dulled,blunted
Dumbly,densely
Duplicate,twinned
Dusky,swarthy
Dust,scatter
Duteous,dutiful
Duty,customs
,tonnage
Duty-bound,obliged
Dwell,consist
Dying,anxious
Dynamism,pizzazz
Eagerness,avidity
Ear-shell,abalone
Earliest,soonest
Earnest,sincere
Earnings,profits
Earshot,hearing
Earth science,geology
Earth-ball,truffle
Earthy,natural
Easiness,languor
Eating,feeding
,grazing
Eating disorder,bulimia
Eccentric,bizarre
Economical,sparing
Edge,milling
,wayside
Edgy,jittery
,restive
,uptight
Edible fish,seafood
Edition,version
Effervescent,fizzing
Effort,attempt
,exploit
Egotistic,selfish
Ejection,ousting
Elaborate,expound
Electric motor,starter
Electrical device,circuit
,reactor
Electrician,lineman
Electrode,cathode
Elegant,foppish
Elimination,voiding
Eloquence,fluency
Elucidate,clarify
Embark,venture
Embarrassed,abashed
,ashamed
Embed,implant
Emblem,colours
Emit,radiate
Emotion,anxiety
Emotional,excited
,soulful
Emperor,empress
Employee,staffer
,sweeper
,workman
Empower,entitle
Emptiness,vacancy
Empty,abandon
,offload
Emulator,copycat
Enactment,passage
Enclose,envelop
Enclosure,chamber
,playpen
Encroach,impinge
Endocrine,hormone
Endocrine gland,adrenal
,thyroid
Enduring,abiding
Energising,kinetic
Engage,betroth
Engagement,booking
,meshing
Engraving,etching
Enjoy,delight
Enlightened,edified
Enlightenment,nirvana
Enlisted person,soldier
Ennoble,dignify
Enraged,angered
Enter,intrude
,recruit
Enthusiast,fancier
Entrails,innards
Entrance,archway
,gateway
Enumerate,itemise
,itemize
Environment,ecology
Envisage,imagine
Envision,foresee
Epicure,gourmet
Epidermis,cuticle
Equilibrium,balance
Equivalent word,synonym
Equivocal,evasive
Equivocation,evasion
Eroded,scoured
Eroding,wearing
Error,mistake
Erudite,learned
Escape,dodging
,leakage
Especially,notably
Essence,perfume
Established,grooved
Esteem,stature
Esteemed,honored
Eternal,ageless
,endless
Eternally,forever
Euphonious,silvery
Evaluate,approve
Evaluation,pricing
Every bit,equally
Evidence,grounds
,symptom
Evil,vicious
Evil spirit,vampire
Evolve,develop
Ex-serviceman,veteran
Exalt,beatify
Examination,midterm
,testing
Examine,analyse
,analyze
,inspect
Excavate,unearth
Excavation,digging
Exceed,surpass
Excel,surpass
Except,exclude
Excess,surplus
Excessively,cruelly
Excitation,chiller
Excite,enthuse
Excitement,fervour
Exclusion,censure
Excrete,urinate
Excuse,apology
,condone
Execute,crucify
,fulfill
,perform
Execution,slaying
Exempt,excused
Exemption,amnesty
,freedom
Exercise,workout
Exhale,emanate
Exhibit,display
Exile,refugee
Exist,subsist
,survive
Expand,inflate
Experiment,testing
Expert,analyst
,skilful
Explanation,account
Exploitation,overuse
Exploited,misused
Explosive compound,cordite
Explosive unit,megaton
Export,smuggle
Expressed,uttered
Expressway,freeway
,thruway
Extemporaneous,offhand
Extend,broaden
,prolong
,stretch
Extended,lengthy
Exterior,outside
External,outward
Extract,excerpt
Extractor,forceps
Extraordinary,special
Extremist,radical
Exuberant,profuse
,riotous
Eyeglass,monocle
Fable,fiction
Fabric,belting
,brocade
,buckram
,bunting
,chiffon
,flannel
,gingham
,suiting
,velours
,woollen
,worsted
Facade,frontal
Face-saving,helpful
Facility,station
Factor,divisor
,element
Factory,cannery
,foundry
Fade,slicing
Fail,misfire
,neglect
Fairy-slipper,calypso
Fakir,dervish
Fall,descend
,devolve
Fallacious,unsound
False,assumed
False belief,fallacy
Falsehood,untruth
Falter,stammer
,stumble
,stutter
Family,dynasty
,kinfolk
Fancy,baroque
,castled
,fantasy
Fare,dietary
Farmer,planter
,rancher
Fashionable,stylish
Fast,dieting
,ramadan
Fasten,tighten
Fastening,welding
Faster,quicker
Fatal,deathly
,fateful
Fate,destine
,destiny
Father,founder
Fatness,obesity
Fatty,adipose
Fatuous,asinine
Fault,demerit
Faultfinding,carping
Fauna,zoology
Favorite,darling
Faze,unnerve
Feast,banquet
Feather,plumage
Fecklessly,ineptly
Feel,flavour
,rejoice
Feeling,despair
,emotion
,sadness
Feign,pretend
Fell,vicious
Fern,bracken
Fertilizer,organic
Festival,kwanzaa
Fiasco,debacle
Fiber,bristle
Fickle,erratic
Fictional,fancied
Fidelity,loyalty
Fidgety,fretful
Fiduciary,steward
Field event,javelin
Field game,hurling
Fiend,fanatic
Fierce,furious
,tearing
Figure,snowman
File away,archive
Fill,replete
,satiate
,satisfy
Film,footage
Filter,dribble
,trickle
Finance,banking
Financial condition,poverty
Find,receive
,recover
,witness
Finding of fact,verdict
Fine,alright
Finish,coating
Fire,flaming
,provoke
Fire-eater,hothead
Firearm,shotgun
Firm,healthy
First,initial
First team,varsity
First-string,regular
Fish,anchovy
,haddock
Fisherman,trawler
Fishing,angling
Fistful,handful
Fitted or covered,glassed
Five,quintet
Fix up,arrange
Fixing,mending
Fizzle,hissing
,hushing
Flag officer,admiral
Flagellum,scourge
Flamboyant,splashy
Flapjack,hotcake
,pancake
Flash,fanfare
,instant
,twinkle
Flasher,blinker
Flask,canteen
Flat,insipid
Flat-footed,unready
Flatfish,halibut
Flatter,adulate
Flattop,carrier
Flatware,platter
Flavor,feeling
Flawlessly,cleanly
Flea,chigger
Fleecy,brushed
Fleetly,swiftly
Flexible,elastic
Flicker,flutter
Flier,aviator
Flight,nonstop
Flight attendant,steward
Flight simulator,trainer
Floater,iceberg
Flogging,lashing
,tanning
Floor,parquet
Floozy,hustler
Flop,washout
Flounder,stagger
Flourish,prosper
Flourishing,booming
Flow,filling
Flower,anemone
,begonia
,bloomer
,blossom
,gentian
,petunia
,verbena
Flower people,hippies
Flower store,florist
Flue,chimney
Flush,suffuse
Flustered,rattled
Flute,piccolo
Flutter,flicker
Flux,liquefy
Flying,hurried
Focus,sharpen
Folder,booklet
Follow,succeed
Following,pursuit
Foment,agitate
Food,coconut
Football play,passing
,running
Football player,lineman
Footwear,hosiery
,slipper
Forbid,prevent
Forbidding,baleful
,banning
,ominous
Force,toenail
Forceful,drastic
Forecast,portend
,presage
Forego,forfeit
,precede
Foremost,firstly
Forenoon,morning
Foreword,preface
Forge,fashion
Formal,courtly
,logical
Formation,forging
Former,onetime
Formulation,cleaner
Forswear,retract
Forth,forward
Fortunately,luckily
Foster,further
,nurture
Foul,pollute
Foundation,charity
Four,quartet
Four-flusher,bluffer
Fourth,quarter
Fowl,poultry
Framework,derrick
,ribbing
Frantic,excited
Free,inexact
,release
,unblock
Freedom,liberty
Freeze,suspend
Freight train,rattler
Frenzied,frantic
Fresh,bracing
Freshness,novelty
Fretful,fidgety
Friable,crumbly
Friction,rubbing
Fridge,freezer
Friedcake,fritter
Friend,admirer
,booster
Frighten,terrify
Frightened,panicky
Frill,flounce
Front room,parlour
Frozen,glacial
Frozen dessert,sherbet
Fruit tree,apricot
Fruitful,berried
Frustrate,bedevil
,crucify
Frustration,foiling
Frying pan,skillet
Fuel,lighter
Fulfil,satisfy
Full,brimful
,stuffed
Full-blown,matured
Function,mapping
,operate
,purpose
Function word,pronoun
Fundamental,central
Funny,curious
,suspect
Furnished,stocked
Furniture,cabinet
Fuse,priming
Futile,useless
Fuzzy,blurred
Gain,benefit
Gait,saunter
Gallant,dashing
Gallantry,heroism
Gallery,veranda
Galley,caboose
Galvanic,voltaic
Galvanise,startle
Game,bowling
,curling
,halting
,pinball
,venison
Gameness,limping
Garage,carport
Garble,distort
Garland,chaplet
Garment,ironing
,legging
,mending
Garner,granary
Garnish,topping
Gassy,colicky
Gastric mill,gizzard
Gather,collect
Gathering,meeting
,turnout
Gauze,netting
,veiling
Gay woman,lesbian
Gear,regalia
General,overall
Generally,broadly
Generation,coevals
Genially,affably
,amiably
Genius,prodigy
Gentile,heathen
,infidel
Gentle,appease
,assuage
,mollify
,placate
Gently,lightly
Geographical area,midwest
Geological formation,aquifer
Geometric pattern,fractal
Germ,microbe
Get down,swallow
Get rid of,abolish
Ghastly,macabre
Ghost,specter
Giant,monster
Gibbet,pillory
Giddily,dizzily
Gift,freebie
Gigantic,mammoth
Girl,colleen
,flapper
,rosebud
Give up,abandon
Given,granted
Glad,beaming
,willing
Gladden,overjoy
Glance,glimpse
Gleam,glimmer
Glean,harvest
Glimmer,inkling
Glisten,glitter
Glorious,sublime
Gnarled,knotted
Go off,implode
Goblet,chalice
Godless,impious
Going,leaving
Golden syrup,treacle
Golf stroke,putting
Good,soundly
,upright
Good-humored,amiable
Goose,gosling
Gourmand,glutton
Gourmet,epicure
Government building,capitol
Gown,nightie
Graceful,willowy
Grading,scaling
Graduate,alumnus
Graft,bribery
Grain,granule
Grand,exalted
,howling
,opulent
Grant,concede
,subsidy
Grant-in-aid,postdoc
Graphics,artwork
Grapple,wrestle
Grasping,seizing
Grassland,prairie
Gratify,indulge
,satisfy
Gratingly,harshly
Gravel,ballast
Gravely,soberly
Gray,greyish
Grazing land,pasture
Great,corking
Great ape,gorilla
Great circle,equator
Greed,avarice
Green,commons
Green-eyed,jealous
Greenhouse,nursery
Gremlin,brownie
,sandman
Grey,grayish
Grill,hibachi
Grille,lattice
Grilled,broiled
Grim,ghastly
Grin,smiling
Grip,grapple
Groom,cleanse
Groomed,pomaded
Groove,fluting
,washout
Grooving,rifling
Gross,revenue
Grouch,grumble
Grounder,chopper
Grove,orchard
Grow,burgeon
Growth,leafing
,rooting
Guard,bouncer
Guardianship,keeping
Guess,suppose
,surmise
,venture
Gunfire,gunshot
Gunman,torpedo
Gunshot,gunfire
Gushing,pouring
Guzzling,gulping
Gymnast,tumbler
Hack,taxicab
Haemophiliac,bleeder
Hail,acclaim
Hair,eyebrow
,whisker
Hair care,combing
Hairdo,chignon
Hairdresser,stylist
Hairless,balding
Halide,bromide
Halogen,bromine
Hammock,hillock
Handicapped person,aphasic
Handicraft,weaving
Hang,suspend
Hang in,persist
Happily,merrily
Harangue,ranting
Harassment,baiting
Harbor,seaport
Hard,arduous
Hard drug,cocaine
Harden,calcify
Hardened,treated
Harmony,concord
Harvest mite,chigger
Hassle,scuffle
Hated,scorned
Hauling,carting
Haven,harbour
Hawker,peddler
Hawking,vending
Heading,bearing
Headstrong,willful
Hearing,earshot
Heat,calcine
Heater,brazier
Heathen,gentile
Heating,boiling
,warming
Heaving,panting
Heedful,careful
Heel,bounder
Height,stature
Hell,inferno
Hellish,beastly
Helping,serving
Hempen,fibrous
Herb,caraway
,parsley
,savoury
Hermit,recluse
Hero,grinder
Heron,bittern
Hibernating,dormant
Hick,bumpkin
Hide,conceal
Hiding place,hideout
High,eminent
,heights
High status,stardom
Hint,suggest
Hire,charter
History,account
Hoarsely,huskily
Hold back,forbear
Holder,officer
Hollow,tubular
Home ground,habitat
Hone,perfect
Honestly,frankly
Honorable,ethical
Honorary society,academy
Hoodwink,beguile
Hook,crochet
Hooky,truancy
Hop on,remount
Hope,promise
Hopeful,wannabe
Hopeless,forlorn
Hopped-up,powered
Horizon,skyline
Hormone,insulin
Horn,trumpet
Horse,cavalry
Horse chestnut,buckeye
Hose,airline
Hospital attendant,orderly
Hostile to,asocial
Hour,bedtime
House,mansion
,theater
,theatre
Housing,hospice
,lodging
Hubby,husband
Hue and cry,clamour
Huge,immense
Humanity,manhood
Humanoid,android
Humiliation,chagrin
Humorist,punster
Humorless,unfunny
Hundred,century
Hungry,thirsty
Hunt,ducking
Hunter,courser
,trapper
Hunting dog,terrier
Hurler,pitcher
Hurriedly,hastily
Hurry,rushing
Hurt,wounded
Hydrocarbon,bitumen
Hymn,chorale
Ice mass,glacier
Idealist,dreamer
Ideology,elitism
,fascism
Idle,jobless
Idling,loafing
Idolise,worship
Ignited,kindled
Ignore,neglect
Ill-defined,unclear
Illness,disease
Illuminated,lighted
Image,epitome
,picture
Imagery,imaging
Imaginary being,martian
,mermaid
,monster
,unicorn
Imagination,chimera
,fantasy
,imagery
Imitate,emulate
Immature,babyish
Impassive,deadpan
Impersonal,neutral
Impersonation,mimicry
Implement,snuffer
,utensil
Imply,connote
,involve
Importance,primacy
Important,crucial
Impose,enforce
,inflict
Imposing,stately
Impress,ingrain
Impression,edition
,feeling
,imprint
,picture
Improved,cleared
Improvement,advance
Impulse,caprice
Impulsive,driving
Impure,alloyed
,defiled
Inactive,passive
,retired
Inactivity,inertia
,waiting
Inadequate,unequal
Inane,fatuous
,vacuous
Inaudible,unheard
Inauguration,startup
Inauspicious,adverse
Incapacitate,disable
Inclination,devices
Incline,dispose
Inclined,pitched
Incommodious,cramped
Incomplete,neither
,partial
,sketchy
Inconvenient,awkward
Incorporate,unified
Incorrectly,falsely
,wrongly
Increase,augment
,enlarge
Incubator,brooder
Indebtedness,arrears
Indentation,pitting
Indicate,bespeak
,betoken
,reflect
Indifferent,neutral
Inessential,adjunct
Inexorable,adamant
Infantryman,marcher
Infectious disease,cholera
,leprosy
,typhoid
Inference,analogy
Infertile,sterile
Infest,overrun
Infirmity,wasting
Inflammation,catarrh
,colitis
,founder
,redness
Inflection,prosody
Influence,imprint
Inform,explain
,narrate
Informant,witness
Information,entropy
Informing,ratting
,warning
Infusion,extract
Ingenuous,artless
Ingest,consume
Ingrain,impress
Ingrained,planted
Inhabitant,dweller
,marcher
Inhabited,peopled
Inherited,genetic
Inhibit,conquer
Inhuman treatment,cruelty
Inmate,convict
Inoperative,defunct
Inorganic,mineral
Inorganic compound,carbide
Input,comment
Inquiry,inquest
Insanely,crazily
Inscription,epitaph
Inside,indoors
Inside information,details
Insincere,feigned
Inspire,animate
,enliven
Installment,episode
Instance,example
Institution,company
Instructor,teacher
Insubordinate,defiant
Insulating material,lagging
Insulator,bushing
Integral,inbuilt
Intellectual,decoder
,egghead
Intelligence,tidings
Intelligibly,clearly
Intend,destine
,signify
Interaction,contact
Intercept,wiretap
Interest,concern
,pastime
Interlaced,fretted
Interpretation,version
Interrupt,disturb
Interruption,eclipse
Intersection,overlap
Intimate,suggest
Intolerant,bigoted
Intoxicant,alcohol
Intractable,balking
Intruder,invader
Invalid,expired
Inventory,armoury
Invert,reverse
Investigate,enquire
,explore
Investigation,wiretap
Involved,tangled
Iota,smidgen
Ironed,pressed
Irony,sarcasm
Irremovable,tenured
Irreverent,godless
Irritably,testily
Irritated,annoyed
Isometric line,contour
Issue,progeny
,publish
,takings
Itemisation,listing
Iteration,looping
Jack,laborer
,mariner
Jaded,wearied
Jaguar,panther
Jammed,crowded
Jealous,envious
Jeer,mockery
Jeering,mocking
Jell,congeal
Jelly,gelatin
Jerk,schmuck
Jewel,diamond
Jewelry,earring
Jock,athlete
Join,connect
Joined,married
Joking,jesting
,jocular
Jolt,jerking
Journey,odyssey
Joyful,gleeful
Judgment,justice
Judicious,prudent
Juicer,drinker
Jumper,sweater
Junction,synapse
Junior,younger
Just,exactly
Justify,warrant
Justly,rightly
Juvenile,puerile
Keel,stagger
Keep,dungeon
,prevent
Keeping,holding
Kerb,curbing
Keyboard instrument,celesta
Kick,punting
Kid-glove,tactful
Kill,overlie
Killing,cleanup
Kindle,inflame
Kindled,ignited
King,magnate
Kink,frizzle
Kinky,offbeat
Kitty,jackpot
Knead,massage
Knife,bayonet
,machete
Knit,entwine
Knock,deplore
Knoll,anthill
,hammock
Knotted,gnarled
Knotty,snarled
Knowing,learned
Labor,project
Laborer,wrecker
Lack,absence
Lacking,missing
,wanting
Lady,duchess
Lamenting,wailing
Laminate,plywood
Lamp,lantern
Land,country
,isthmus
,kingdom
Land area,acreage
Landscape architect,downing
Language,signing
Lank,spindly
Larceny,robbery
Large,hulking
,titanic
Large integer,million
Lark,rollick
Lassitude,languor
Last,finally
,survive
Lasting,durable
Late,belated
Lattice,trellis
Laudator,clapper
Laugh,snicker
Launcher,bazooka
Laundry,washing
Lawfully,legally
Lawlessness,anarchy
Lawman,marshal
,sheriff
Laxity,laxness
Lay out,present
Layer,stratum
Layman,secular
Leader,trainer
Leading,stellar
Leaf,foliage
Leak,wetting
Lean back,recline
Learned,erudite
Lease,letting
Leather,chamois
,cowhide
,morocco
,pigskin
Leave,parting
Leftover,remnant
Legacy,bequest
Legal guardian,trustee
Legislative act,statute
Legitimate,logical
Legume,soybean
Lending,loaning
Lessen,subside
Let go of,unclasp
,unleash
Letter,epistle
,epsilon
,missive
Letters and packages,airmail
Lever,crowbar
,trigger
Libertine,rounder
Liberty,licence
Licence,certify
Life science,biology
Lift,elevate
,purloin
,raising
,rescind
Light,sparkle
Lightness,agility
,elation
Lightning bug,firefly
Like,similar
Like kings,royally
Limb,forearm
Limit,confine
Line,crinkle
,heading
,railway
,wrinkle
Lineament,feature
Linear unit,furlong
Linguistic process,reading
Link,connect
Liqueur,absinth
Liquid,ammonia
Liquor,aquavit
,bitters
,spirits
,tequila
,whiskey
List,credits
Listener,auditor
Little,trivial
Little potato,rosette
Littler,smaller
Live,charged
,inhabit
,springy
Live together,cohabit
Livery,bilious
Load,freight
,warhead
Loaded,crocked
,slopped
,sloshed
,smashed
,wealthy
Loaning,lending
Local,topical
Locate,situate
,unearth
Locker,cabinet
Lockjaw,tetanus
Lodger,boarder
Lodging,housing
Loftiness,majesty
Long pillow,bolster
Loose,escaped
,unleash
Loosen,unscrew
Looting,robbery
Lost,bemused
,missing
Lottery,numbers
Loutish,boorish
Love,dearest
,loyalty
Love affair,romance
Loved,admired
Lover,devotee
Low-key,subdued
Low-pitched,throaty
Lower limit,minimum
Lubricated,greased
Luck,fortune
Lunacy,madness
Lying,fibbing
Lying under oath,perjury
Machine,stapler
Macroscopic,visible
Madden,derange
Magnify,amplify
,enlarge
Mailbox,postbox
Main,primary
Main road,highway
Mainly,chiefly
Maintenance,alimony
Make a face,grimace
Make less subtle,coarsen
Maker,jeweler
Makeshift,stopgap
Makeup,mascara
Making lively,elating
Malady,illness
Male,phallic
Male horse,gelding
Male sibling,brother
Malicious,leering
Man-about-town,playboy
Man-made fiber,acrylic
Manage,finagle
,oversee
Mandible,jawbone
Maneuver,tactics
Manner,fashion
Many,umpteen
Marble,shooter
Marital,married
Mark,demerit
Marked,scarred
Marker,earmark
Market,grocery
Marketing,selling
Marking,scoring
,shading
Marriage,wedlock
Married,marital
Marry,conjoin
Marsh plant,cattail
Marsupial,opossum
Massage,rubdown
Master,captain
Mastication,chewing
Matter-of-fact,prosaic
Mature,fledged
Maybe,perhaps
Meal,potluck
Mean,average
,hateful
,miserly
,skilled
Meanly,nastily
Meantime,interim
Measure up,qualify
Measuring instrument,caliper
Meat,sausage
Mechanical device,shutter
Medic,alfalfa
Medical,checkup
Medical care,therapy
Medical examiner,coroner
Medical instrument,syringe
Medical science,surgery
Medicine,placebo
Medium,solvent
,vehicle
Meet,behoove
,convene
,fitting
,fulfill
,regatta
,reunite
Meeting,merging
Meld,canasta
Melodious,lyrical
,tuneful
Melody pipe,chanter
Melt,thawing
Member,phallus
Mentality,outlook
Mention,observe
Merchandise,product
,schlock
Merit,deserve
Merry,festive
Merrymaker,reveler
Merrymaking,revelry
Mesh,network
Messenger,courier
Metallic element,bismuth
,cadmium
,caesium
,calcium
,lithium
,uranium
Metrical foot,anapest
Middle,midriff
Midway,halfway
Migrant,evacuee
Militant,warlike
Military action,defense
,warfare
Military leader,warlord
Military quarters,barrack
Military science,tactics
Military service,marines
Military vehicle,warship
Mill,factory
Mind,thinker
Mineral,bauxite
Mineral pitch,asphalt
Mingle,concoct
Minor,limited
Minute,instant
Misanthropic,cynical
Misbehavior,misdeed
Misdirect,corrupt
,mislead
Miserable,unhappy
Misgiving,scruple
Misidentify,mistake
Misinform,mislead
Misinterpret,misread
Misplaced,mislaid
Mistake,confuse
Mistily,vaguely
Misunderstanding,mistake
Mixed-blood,mulatto
Mixer,blender
Mixture,colloid
,plaster
,variety
Mobile,nomadic
Mockery,jeering
Model,example
Modesty,reserve
Module,faculty
Moire,watered
Molding,casting
Mollusk,bivalve
Money plant,honesty
Monolithic,massive
Monotone,droning
Monotony,humdrum
Montage,collage
Mood,climate
Moonshine,bootleg
Moonstruck,lunatic
Moral force,dynamic
Moralist,elitist
More distant,farther
Morning,sunrise
Morphology,anatomy
Mostly,largely
Motion,gesture
,kicking
Motorboat,scooter
Mottled,dappled
Moult,molting
Mounted,affixed
Mournful,doleful
Mouth,sassing
Movable,chattel
Move periodically,migrate
Movement,bending
,scherzo
Movie,musical
,silents
Moving,flaring
Muddle,clutter
Multiple,tenfold
Mumbling,gumming
Music,harmony
Musical,chanted
,melodic
Musical composition,quintet
Musical performance,playing
Musician,bassist
,cellist
,flutist
,harpist
,pianist
,soloist
Muteness,silence
Mutter,grumble
Mutuality,sharing
Mythical monster,centaur
Name,appoint
,entitle
,epithet
,mention
Nameless,unknown
Narcissus,jonquil
Narration,recital
Narrowing,tapered
Nasal,pinched
Nation,british
National,citizen
,federal
Nationalist,patriot
Native,russian
Natural depression,lowland
Natural philosophy,physics
Natural resin,camphor
Navigation,sailing
Nearest,closest
Necessity,urgency
Necromancy,sorcery
Neglected,ignored
Negligee,wrapper
Neonate,newborn
Nervousness,jitters
Nest,snuggle
Nest egg,savings
Network,hairnet
Neuter,asexual
Neutering,spaying
Nevertheless,however
Newcomer,entrant
Newly,freshly
Newspaper,gazette
Nickelodeon,jukebox
Nickname,moniker
Nimbly,agilely
Noble,queenly
Noise,banging
,clatter
,crackle
,humming
,thunder
Nonconformist,beatnik
Nonexempt,taxable
Nonfat,skimmed
Nonplussed,puzzled
Norm,average
Nosebag,feedbag
Nostrum,panacea
Not acute,chronic
Not afloat,aground
Not amicable,hostile
Not analogue,digital
Not angular,rounded
Not artificial,natural
Not autumnal,summery
Not bare,covered
Not blind,sighted
Not bowed,plucked
Not close,distant
Not closing,opening
Not counterfeit,genuine
Not cursed,blessed
Not deep,shallow
Not domestic,foreign
Not frivolous,serious
Not future,present
Not hateful,lovable
Not heavenly,earthly
Not inland,coastal
Not innocuous,noxious
Not lesser,greater
Not loose,compact
Not lovable,hateful
Not maximal,minimum
Not mild,intense
Not minimal,maximum
Not native,adopted
Not opening,closing
Not parallel,oblique
Not prewar,postwar
Not public,private
Not raised,lowered
Not rounded,angular
Not secondary,primary
Not simple,complex
Not solid,gaseous
Not specific,general
Not spoken,written
Not spontaneous,induced
Not sterile,fertile
Not straight,crooked
Not sudden,gradual
Not tense,relaxed
Not theoretical,applied
Not united,divided
Not wasteful,thrifty
Not wise,foolish
Note,jotting
,observe
Notebook,planner
Noteworthy,notable
Notice,comment
Nourish,sustain
Novelty,trinket
Novice,trainee
Nucleon,neutron
Number,itemise
,numeral
,ordinal
,routine
Nuptials,wedding
Nurse,midwife
Nursed,suckled
Nutriment,vitamin
Objection,dissent
,protest
Obligatory,bounden
,imposed
Oblique,devious
Obscurity,nowhere
Obsequious,fawning
Observation station,sampler
Obsessed,haunted
Obsolete,disused
Obstructed,impeded
,stopped
Obstruction,barrier
Obtain,prevail
Occasion,inspire
Occidental,western
Occultist,psychic
Occupied,engaged
Oddity,oddness
Oddly,funnily
Off guard,napping
Official,bailiff
,referee
Oil well,wildcat
Oilskin,slicker
Okay,approve
Older,elderly
Omen,auspice
,portent
,prodigy
On it,thereon
On the job,working
Ooze,seepage
Oozing,seeping
Opaque,frosted
Open,capable
,exposed
Open up,pioneer
Opening,orifice
Operating room,surgery
Operating system,windows
Operation,mission
,offence
,process
,sorting
Oppose,contest
Opposite,antonym
,inverse
Optimistic,bullish
Option,obverse
Oracle,prophet
Oratorio,cantata
Orchid,vanilla
Order,dictate
Ordinal,seventh
Organelle,nucleus
Organic compound,cyanide
,steroid
Organic process,folding
Orgy,splurge
Origin,descent
,lineage
Ornate,flowery
Oscillate,vibrate
Ossify,petrify
Ostentation,splurge
Ostracize,boycott
Out of use,blocked
Outbound,outward
Outcry,catcall
,exclaim
Outdoor game,croquet
Outdoor sport,fishing
Outdoors,outside
Outfit,layette
Outmoded,antique
Output,picking
Outside,outdoor
Outstation,outpost
Oval,ellipse
Oven,broiler
Overacting,hamming
Overblown,pompous
Overcast,clouded
Overdrive,overuse
Overfull,glutted
Overpass,flyover
Override,reverse
Overthrow,subvert
Overtone,partial
Oxidative,aerobic
Pack,coterie
Packing,wadding
Paid,gainful
Pain,agonise
,agonize
,hurting
Paint,blusher
,pigment
Painting,picture
Pair,couplet
Pallet,palette
Pancake,blintze
Pant,trouser
Panting,heaving
Pantry,buttery
Paper,blotter
,papyrus
Paper plant,papyrus
Paralytic,spastic
Parcel,package
Pardon,amnesty
Pare,whittle
Pariah,outcast
Paring,shaving
Parity,oddness
Parochial,insular
Parody,charade
,takeoff
Particular,finicky
,special
Partition,divider
Parturition,calving
Party,reunion
Parvenu,upstart
Pass,excrete
,lateral
,straits
Pass through,undergo
Passage,cadenza
,conduit
,transit
Passageway,gangway
Passing,cursory
Past,ancient
,history
Pastoral,bucolic
Patch,bandage
,speckle
Patched,spotted
Patella,kneecap
Path,beeline
Pathetic,pitiful
Patio,terrace
Patronise,sponsor
Patterned,figured
,marbled
,slashed
,streaky
,striped
Pause,caesura
Pavilion,marquee
Paving,asphalt
Payment,benefit
,premium
,royalty
Peaceable,pacific
Peach,apricot
Pearly,chopper
Pedestrian,rambler
,stalker
Peeing,pissing
Pelagic,oceanic
Pelt,bombard
,leopard
,raccoon
Penetrate,ingrain
Penetration,insight
Penitence,penance
Penny,centime
Pensive,wistful
Perceptiveness,insight
Percussionist,drummer
Perfect,idyllic
Perfection,paragon
Perforate,pierced
Performance,concert
Performer,artiste
,juggler
,twirler
Perfume,cologne
Perfumed,scented
Periodic,nightly
Perky,buoyant
Permanent,lasting
Permission,consent
Permit,licence
,license
Perpetrator,culprit
Perpetual,eternal
Persist,prevail
Persisting,dogging
Person who keeps,blogger
Personal business,affairs
Personal property,effects
Personal relation,bonding
Pertaining to,seminal
Perturb,derange
Perturbation,fluster
Pessimistic,bearish
Petition,request
Pettifogger,shyster
Phenomenon,rebirth
Philistine,lowbrow
Philosopher,realist
Phrasing,wording
Pick,filling
Pickup,getaway
Picnic,cookout
Piddle,urinate
Piece,article
,firearm
,snippet
Piercingly,shrilly
Pigment,retinal
Pilchard,sardine
Pile,cumulus
Pill,lozenge
Pimento,paprika
Pioneer,bushman
Pipe fitter,plumber
Piranha,vulture
Pirate,corsair
Pistol,handgun
Pitcher,twirler
Pivot,fulcrum
Place,station
Placed,located
Plan,program
,regimen
Plane figure,polygon
Planned,plotted
Plant,aquatic
,brewery
Plant part,tendril
Plant product,tobacco
Planted,cropped
Plastered,groomed
,slicked
Plastering,daubing
Plate,denture
Platform,catwalk
,landing
Platform projecting,balcony
Play,fireman
,shimmer
Playing,golfing
Pleasantness,amenity
Please,delight
Pleasure,comfort
Plot,diagram
Plotted,planned
Plotter,schemer
Ploughing,plowing
Plug,stopper
Plumage,feather
Plunge,immerse
Pocketbook,handbag
Point system,braille
Poison parsley,hemlock
Poisonous plant,aconite
Poke,jabbing
,laggard
,trailer
Polar,pivotal
Police car,cruiser
Police chief,captain
Polish,burnish
Polishing,shining
Poll,canvass
Polliwog,tadpole
Polygon,hexagon
,octagon
Pony,mustang
Pool,snooker
Poor,hapless
,piteous
Pope,pontiff
Porch,portico
Porcine,piggish
Porridge,oatmeal
Porter,doorman
Posing,sitting
Possess,exhibit
Possessed,berserk
Postbox,mailbox
Posting,mailing
Postmortem,autopsy
Postulate,contend
Potbellied,paunchy
Potential,voltage
Pouch,auricle
,sporran
Poultry,chicken
Pouring,gushing
Power,ability
,control
Power shovel,backhoe
Practical,virtual
Practice,pattern
Pragmatism,realism
Praise,applaud
,commend
,flatter
Pray,implore
Precede,predate
Precious metal,bullion
Predate,precede
Predator,piranha
Predatory,raiding
Preeminent,leading
Preferred,favored
Pregnant,fraught
Prelate,primate
Preliminary,prelude
Preparation,cookery
,cooking
,priming
Presciently,cannily
Present,deliver
Preserved,pickled
Press,beseech
,entreat
,knuckle
Pressman,printer
Pressure,suction
Prevail,persist
Prevarication,whopper
Prickle,sticker
Prickly,bristly
Prim,prudish
Prime Minister,premier
Principle,precept
Print,publish
,typeset
Prisoner,captive
Prize,pillage
,plunder
Probe,examine
Problem,trouble
Procedure,routine
Proceeding,hearing
Proceedings,minutes
Processed,refined
Processing,blowing
Proclaim,glorify
Produced or marked,studied
Production,brewing
,staging
Profit,pyramid
Progress,advance
Progressive,liberal
Project,propose
Projectile,missile
Prolific,fertile
Prolong,sustain
Promise,pinning
,rainbow
Promoter,showman
Prompt,inspire
Promptly,quickly
,readily
Promulgate,exclaim
Pronounce,convict
Propensity,aptness
Proper,fitting
Proper fraction,decimal
Proportion,percent
Propose,purport
Proposition,theorem
Propping up,shoring
Proprietary,branded
Propriety,decency
,decorum
Propulsion,pulling
,pushing
Prospect,outlook
Protection,defense
,locking
,shelter
Protestant,baptist
Protrude,project
Proud of,pleased
Provide,furnish
Provincial,peasant
Provision,feeding
,fueling
,issuing
Prude,puritan
Psychological state,anxiety
,elation
Public assistance,welfare
Public toilet,latrine
Pull,extract
Pulverised,powdery
Punctuation,bracket
Puncture,deflate
,scarify
Punishment,penalty
Pupil,student
Pure mathematics,algebra
Purebred,blooded
Purify,distill
Purifying,purging
Purplish red,magenta
Purport,propose
Purpose,resolve
Purse,wrinkle
Put back,replace
Put in,install
Put to death,execute
Put-up,planned
Putting to death,killing
Qualify,specify
Quality of,newness
Quandary,dilemma
Quantify,measure
Quantitative,numeric
Quantity upon,operand
Quarryman,breaker
Quell,squelch
Quenched,quelled
Quest,pursuit
,seeking
Question,debrief
,enquiry
,inquiry
,problem
Quick bread,biscuit
Quickest,fastest
Quickly,rapidly
Quicksilver,mercury
Quiet,silence
,subdued
Quip,epigram
Quitter,dropout
Quiver,shaking
Rack,torture
Radiance,glowing
Radioactive dust,fallout
Rail,inveigh
Railroad,sandbag
Rain,drizzle
,pelting
Raise,conjure
,enhance
,upgrade
Raising,rearing
Ranching,roundup
Range,compass
Rank,twelfth
Ransacking,rummage
Rant,bombast
Rapidly,quickly
Rapture,ecstasy
Rate,reorder
,spacing
,upgrade
Rather,instead
Ravenous,starved
Re-create,perform
,reenact
Reach,achieve
,contact
Reaching,arrival
React,respond
Read,anagram
Reader,referee
Reading desk,lectern
Ready,prepare
Real,factual
Reanimated,revived
Rearing,rampant
Reasoning backward,regress
Reassert,confirm
Rebuff,repulse
Rebuke,reproof
Recap,retread
Receive,inherit
,welcome
Receptacle,ashtray
Reception,receipt
Reception room,parlour
Receptive,sensory
Recess,adjourn
Recipe,formula
Recite,declaim
Reclaimed,rescued
Reclamation,renewal
Recognise,realize
Reconstruct,rebuild
,remodel
,restore
Record,logbook
Recounting,telling
Recreational,amateur
Recuperate,recover
Redaction,editing
Redneck,cracker
Reduce,repress
,shorten
Redwood,sequoia
Reed mace,bulrush
Refer,concern
,consult
Reference,address
Refine,rectify
Refined,elegant
Reflex,gulping
Refrain,abstain
Refuse,decline
,disobey
,garbage
Regard,involve
,respect
Regenerate,freshen
,replace
,restore
Register,payroll
Regular,fixture
,typical
Regular payment,annuity
,pension
,stipend
Reign,scepter
,sceptre
Reincarnation,rebirth
Reindeer,caribou
Reinforce,bolster
Reissue,reprint
Rejected,spurned
Rejoice,gladden
Relatedness,bearing
Relative,sibling
Relaxing,restful
Release,freeing
,handout
,secrete
Relevance,cogency
Relief,succour
Religion,judaism
,sikhism
Religious outcast,heretic
Religious residence,convent
Relinquish,release
Relishing,tasting
Remains,cadaver
Remedial,healing
Remote,distant
,outback
Removal,rinsing
Render,deliver
Rental,renting
Reorganisation,shakeup
Reorganise,regroup
Repair,darning
,hangout
Repeat,iterate
,reprise
,restate
Repetition,copying
Repletion,satiety
Report,account
Reporter,newsman
Repossess,reclaim
Represent,capture
,portray
Representation,drawing
,pageant
Representational,mimetic
Reprieve,respite
Reprint,reissue
Reproduction,replica
Require,command
Rescuer,saviour
Research,explore
,inquiry
Reserve,backlog
,modesty
Reserves,militia
Residency,tenancy
Resident,coaster
Resist,protest
Resolution,solving
Resonance,rapport
Respire,breathe
Rest,leisure
Rest day,sabbath
Restrained,guarded
Restrict,curtail
Result,outcome
Resume,restart
Resurgence,revival
Resurrect,upraise
Retainer,servant
Retaliation,revenge
Retardation,slowing
Retarded,delayed
,moronic
Retention,storage
Return,reelect
,reentry
,retrace
,revisit
Reuse,recycle
Reveal,uncover
Reverberate,reflect
Reverend,sublime
Reversion,atavism
,lapsing
,relapse
Review,refresh
Reviewer,scanner
Revised,amended
Revision,rewrite
Revived,renewed
Revolutionary,radical
Revolved,rotated
Revue,follies
Ridiculous,idiotic
Rifle,carbine
Right,correct
Righteousness,honesty
,justice
Rightist,fascist
Rill,rivulet
Ring,resound
Ringed,annular
Riot,debauch
Rippled,crinkly
,ruffled
Rise,heaving
,liftoff
Risk taker,gambler
Rite,liturgy
Roadblock,barrier
Robbery,looting
Rock,boulder
,outcrop
Rocky Mountain sheep,bighorn
Rodent,hamster
Roll,pealing
,ringlet
Rollicking,coltish
Rolling,trilled
Roman deity,neptune
Romance,spanish
Romp,blowout
Roof,ceiling
Rook,defraud
Room,kitchen
,library
,parking
,seating
Root,chicory
,parsnip
Rosy,flushed
Rotary engine,turbine
Rotate,revolve
Rotten,decayed
Rough,jolting
,rasping
Routine,mundane
Ruin,destroy
Rule,prevail
Ruler,pharaoh
Ruminant,giraffe
Rumor,hearsay
Rumpled,tousled
Running,jetting
,rushing
Rush,upsurge
Rust,corrode
Saboteur,wrecker
Saccharine,cloying
Sacked,ravaged
Sacking,bagging
Sacrament,baptism
Sacred text,gospels
Sailing,gliding
,soaring
Saintly,angelic
Saliva,spittle
Saloon,barroom
Salt,acetate
Saltwater fish,grouper
,herring
Salubrious,healthy
Sample,tasting
Sanctuary,chancel
Satirise,lampoon
Satisfy,fulfill
,gratify
Sausage,bologna
Save,salvage
Saver,hoarder
Savior,messiah
,rescuer
Savory,piquant
Scaffolding,staging
Scaled,armored
Scaling,grading
Scamper,scuttle
Scarlet,crimson
,reddish
Scatterbrained,flighty
Scene,setting
,tantrum
Scheme,connive
Schemer,plotter
Scholar,learner
Scientist,chemist
Scleroprotein,gelatin
Scoring,marking
Scoundrel,villain
Scrap,dispute
,quarrel
,rubbish
Scratch,cabbage
,engrave
,expunge
,lettuce
Scrawny,stunted
Screechy,squeaky
Screening,showing
,viewing
Scripted,written
Scuffle,shamble
Sculpture,carving
Sculptured,modeled
Scurry,scamper
Sea poker,poacher
Seaboard,seaside
Seafood,octopus
Seal,varnish
Search,hunting
,manhunt
,rummage
Searching,probing
Seasoned,veteran
Seasoning,salting
Seaward,onshore
Seclusion,privacy
Secondary school,academy
Secret,mystery
Section,chapter
,episode
,passage
,segment
,strings
Secular,worldly
Secure,certify
Securely fixed,tightly
Security,hedging
Sedimentary,aqueous
Seedy,scruffy
Seek,attempt
Seizure,capture
Self-destruction,suicide
Self-importance,egotism
Self-regard,dignity
Sell,dispose
Selling,dumping
Semiconductor,silicon
Sentimental,maudlin
,mawkish
Separation,divorce
,removal
Sequin,spangle
Sequoia,redwood
Serenade,belling
Series,monthly
Serrated,notched
Service,utility
Serviceman,officer
Serving,helping
Set up,arrange
Settlement,village
Several,various
Severe,austere
,spartan
Severely,sternly
Severity,badness
Sex hormone,steroid
Shade,parasol
Shadowing,tailing
Shake,shingle
,tremble
Shaky,rickety
Shamble,shuffle
Shanty,chantey
Shaped,wrought
Share,partake
Sharp,acutely
Sharply,crisply
Shaving,grazing
Sheath,holster
Sheathed,encased
Shedding,peeling
Sheepskin,diploma
Sheet,stencil
,tabloid
Shellfish,lobster
,mollusc
,mollusk
Shield,buckler
Shift,chemise
Shine,glisten
,glitter
Shirker,slacker
Shiver,shudder
Shoal,shallow
Shoe,flipper
Shoemaker,cobbler
Shoot,fritter
Shooting,potshot
Shopkeeper,florist
Short,brusque
Shortage,deficit
Shortly,briefly
Shorts,drawers
Shouting,yelling
Show,express
Shrewish,nagging
Shrive,absolve
Shriveled,wizened
Shrub,arbutus
,boxwood
,juniper
Shut,exclude
Shut-in,invalid
Shutting,closing
Shyly,timidly
Sick person,bulimic
Sidelong,askance
,lateral
Significance,meaning
Silence,secrecy
Silencer,muffler
Silver-tip,grizzly
Simmering,boiling
Simple,needled
Simple protein,albumen
,albumin
Simpleton,airhead
Sincere,earnest
Sinful,ungodly
Singer,caroler
,soprano
Site,fairway
Situate,deposit
Size,bigness
Skeletal muscle,triceps
Sketch,cartoon
,outline
Skill,science
Skilled worker,armorer
Skin,clamber
,cuticle
Skinflint,scrooge
Skinny,scrawny
Skipper,captain
Skyline,horizon
Slack,falloff
Slackly,loosely
Slash,trounce
Slaughter,butcher
Slavish,servile
Sleep,shuteye
,slumber
Sleeper,dreamer
Slice,section
Sliced,chopped
Slicker,cheater
Slide,slither
Slight,slender
,tenuous
Slip,cutting
,eluding
,mooring
Slippery,sliding
Slow,irksome
,slacken
,tedious
Small or moderate,modicum
Small stuff,seizing
Smaller,littler
Smattering,handful
Smite,afflict
Smoke,puffing
Smooth,politic
,velvety
Smoothie,charmer
Snake,serpent
Sneak,furtive
,prowler
,stalker
Sniffle,blubber
Snivel,sniffle
Snort,snicker
Snorting,huffing
,puffing
Snuggled,nestled
Soaking,sopping
Soberly,gravely
Sobriety,dryness
,gravity
Social dancing,gavotte
Sock,anklets
Soft,flaccid
,lenient
Soft drug,hashish
Softening,salving
Softly,quietly
Soldering,bonding
Soldier,redcoat
Soldierly,martial
Solicitation,begging
Solid,crystal
,plastic
Solvent,acetone
,remover
Some,several
Song,lullaby
Soon,shortly
Sooner,earlier
Sophist,casuist
Sordid,squalid
Sordidness,squalor
Sore,painful
Sorrow,sadness
Sorted,grouped
Soul,someone
Sound,popping
,tapping
,ticking
,whistle
Sound unit,decibel
Sounding,audible
,looking
Soundtrack,dubbing
Soup,borscht
,chowder
Sour,acidify
,acidity
Souvenir,memento
Sovereign,emperor
,monarch
,supreme
Space,opening
Spacial,spatial
Spar,calcite
Spasmodically,jerkily
Spatial,spacial
Spatial arrangement,spacing
Spattered,dabbled
Spattering,sputter
Speaking,tongued
,whisper
Spear,harpoon
,trident
Specie,coinage
Spectacles,glasses
,goggles
Spectator,browser
Speculate,suppose
Speculation,venture
Speculator,plunger
,scalper
Speed,quicken
Sphere,heavens
Spine,prickle
Spiral,coiling
Spire,steeple
Spirit,banshee
Spiritual,ghostly
Splattering,spatter
Split up,divorce
Splitting,rending
,ripping
Splotched,blotchy
Spoilage,souring
Sport,archery
,cycling
,skating
,skylark
Sporting dog,spaniel
Spotted,patched
Spray can,aerosol
Spread,diffuse
,slather
Spring,rebound
Spur,goading
Squash,pumpkin
Squeal,confess
Squeeze,embrace
Squeeze out,extrude
Staff,faculty
Stage set,scenery
Stalking-horse,pretext
Stamp,postage
Stand up,bristle
Standard,modular
Standing,ranking
Star,leading
Starch,cassava
Statistician,actuary
Steadfast,staunch
Steady,sweetie
Stealing,larceny
Steer,bullock
Step dancing,hoofing
Stereo,walkman
Sterile,aseptic
Stew,goulash
Stewardess,hostess
Stick,deposit
,mystify
,nonplus
,perplex
Stick on,plaster
Sticking,jutting
Stiff,buckram
,starchy
Stiff cap,biretta
Still,silence
Stimulate,provoke
Stingily,cheaply
Stipulated condition,proviso
Stirring,rousing
Stoker,fireman
Stomach,abdomen
Stop,layover
Stopped-up,chinked
Storage,stowing
Storm,tempest
Straight line,tangent
Strained,labored
Strange,foreign
,unusual
Strangling,choking
Straw,stubble
Stray,digress
Stream,current
Streetcar,trolley
Strengthen,fortify
,toughen
Strengthener,bracing
Stress,tension
Strident,raucous
Strife,discord
Strike,impress
,walkout
Striking,hitting
,salient
Strip,deprive
,despoil
,disrobe
,funnies
,ransack
,undress
Stripe,banding
,chevron
Stripping,husking
Struck,smitten
Student,scholar
,skipper
Studio,atelier
Studious,bookish
Study,examine
Studying,perusal
Stuff,overeat
Stultify,cripple
Stupid,dullard
,witless
Subdivision,section
Subject,keynote
Subjugate,enslave
Submissive,slavish
Substance,antigen
,content
,meaning
,message
,mixture
Substituting,subbing
Substitution,weaning
Subtitle,caption
Subtle,elusive
Subunit,centime
Succeeding,ensuing
Sucking,suction
Suction,sucking
Suffer,sustain
,swelter
Sugar-coated,candied
Suggestion,proffer
Suitability,fitness
Suite,retinue
Sum of money,peanuts
Summation,rundown
Summon,convoke
Sunrise,dawning
Sunset,sundown
Suntan,sunburn
Suntanned,bronzed
Superimposed,layered
Superior,ranking
Supersede,replace
Supervise,monitor
Supplier,caterer
Supply,provide
Support,andiron
,bookend
,confirm
,harness
,sponsor
,stirrup
Supporter,toaster
,voucher
Supporting tower,trestle
Supposed,alleged
Suppress,inhibit
Suppressed,stifled
Supreme,maximal
Supreme authority,arbiter
Sure,certain
,trusted
Surety,hostage
Surf,breaker
Surface,airfoil
Surgical knife,scalpel
Surging,billowy
Surmise,suspect
Surround,besiege
,smother
Survive,outlast
,outlive
Suspension,hanging
Sustain,nourish
,support
Swabbing,mopping
Sweep,expanse
Sweet,dessert
,sugared
Swell,blister
Swellhead,egotist
Swerve,veering
Swing,trapeze
Swinging,lilting
Swirl,twiddle
Sword,cutlass
Sworn,pledged
Symptom,abscess
,anaemia
,furring
Syrupy,honeyed
,viscous
Table,counter
Tableland,plateau
Tacking,basting
Tackle,harness
,rigging
Tactile property,texture
Tagged,labeled
Tailored,bespoke
Take away,detract
Take for granted,presume
Take in,collect
Take over,relieve
Talk,lecture
,whisper
Talk over,discuss
Talker,speaker
Tangible,tactile
Tape,webbing
Taste,culture
Taster,sampler
Tautness,tension
Taxonomic group,species
Taxonomist,divider
Teaching reading,phonics
Team,defence
Teamster,trucker
Tease,ribbing
Tedious,verbose
Tedium,boredom
Telegraphically,tersely
Tell,narrate
,recount
Teller,cashier
Telling,weighty
Temperature change,cooling
Tempered,curable
Tempo,allegro
,andante
Tend,incline
Tenderness,chafing
Tennis shoe,sneaker
Tense,nervous
Tenting,camping
Terms,footing
Terribly,awfully
Territorial division,borough
,commune
Terseness,brevity
Testimonial,tribute
Thaw,melting
Thence,thereof
There,thither
Thermal,caloric
Thick,quilted
,slurred
Thief,burglar
Thin,slender
Thinking,thought
Third tonsil,adenoid
Thirstily,eagerly
This evening,tonight
Thought,opinion
Threaten,imperil
Three,trinity
,triplet
Three-day measles,rubella
Threshold,doorway
Thriftiness,economy
Throb,pulsate
Throw,confuse
Throw out,dismiss
Thrown,tangled
Tight,closely
Tilted,leaning
Time of life,forties
,puberty
Time of origin,vintage
Time off,leisure
Time period,century
,midweek
,weekend
Timely,apropos
Timepiece,sundial
Timid,bashful
Timidity,shyness
Tintinnabulation,ringing
Tired,whacked
Tiredly,wearily
Tissue,kleenex
Toffee,brittle
Toilet,commode
Token,nominal
Tomahawk,hatchet
Tone,inflect
Tongue,clapper
Tongue-lashing,chiding
Tool,joyride
Tooth,incisor
Tooth doctor,dentist
Topic,subject
Torn,mangled
Tornado,twister
Torrid Zone,tropics
Torture,anguish
,torment
Total,average
Tough,hoodlum
,ruffian
Toughness,stamina
Tour,circuit
Tousled,rumpled
Toward the center,inwards
Tower,tugboat
Trace,vestige
Track and field,jumping
Track event,hurdles
Tract,pathway
,terrain
Trade,masonry
,roofing
Trade stoppage,embargo
Trailer,preview
Train,caravan
,gearing
Trained,drilled
Transaction,dealing
Transfuse,instill
Transgression,sinning
Transient,passing
Transition,passage
Transmission,channel
Transport,ecstasy
,enchant
,enthral
,rapture
Transportation,airlift
Transpose,commute
Travel,journey
,shuttle
,trundle
,whistle
Traveler,migrant
,tourist
,visitor
,voyager
Traverse,jaywalk
Treachery,sellout
Tread,trample
Treasure,cherish
Treat,upstage
Treated,proofed
Treatment,dealing
,massage
Treble,soprano
Tree,sapling
Trespass,intrude
Trilled,rolling
Trimmed,clipped
Trip,actuate
,misstep
,stumble
Triumph,rejoice
,victory
Troglodyte,caveman
Trouble,disturb
,perturb
,problem
Troublemaker,heckler
Truck,tractor
Trucking,hauling
Truckle,trundle
True,genuine
Trust,believe
,confide
Tube,blowgun
,cochlea
Tufted,crested
Tummy,stomach
Turkey vulture,buzzard
Turn to,address
Turner,spatula
Turtle,capsize
Tutelage,tuition
Twelve,boxcars
Twist,wriggle
Twister,tornado
Twisting,winding
Twitter,chirrup
Two-footed,bipedal
Twofold,doubled
Tying up,docking
Tympanum,eardrum
US labor leader,bridges
US poet,masters
US sociologist,parsons
Ulcer,bedsore
Ultimate,supreme
Ultimately,finally
Unaffected,unmoved
Unassisted,unaided
Unbelief,atheism
Uncertain,groping
Uncombed,unkempt
Unconscious,unaware
Understand,realize
Understudy,standby
Undertake,attempt
Underwriter,insurer
Undo,unhitch
Undoing,untying
Undone,unstuck
Uneasiness,malaise
Unemotional,stoical
Unfastening,undoing
Unfathomable,abysmal
Unfinished,pending
Unfold,blossom
Unfortunate,amputee
,mourner
Unheard-of,unknown
Unidirectional,simplex
Unite,combine
United Kingdom,britain
United States,america
Unity,oneness
Unknown,strange
,unnamed
Unmake,destroy
Unmarried,widowed
Unpick,unravel
Unpleasant person,grabber
,upstart
Unreal,dreamed
Unreality,falsity
Unshapely,nodular
Unsolicited,unasked
Unstable,seismic
Unthinking,lumpish
Untruth,falsity
Unusual,strange
Unusual person,anomaly
Unvarying,uniform
Unwelcome person,meddler
Unwoven,knitted
Unwrap,confide
Up on,abreast
Upmarket,upscale
Upper limit,maximum
Upper surface,ceiling
Upset,afflict
Urge,impulse
Usefulness,utility
Utmost,extreme
Utter,express
Utterance,howling
Vacation,holiday
Vacuum,vacancy
Vacuum flask,thermos
Vagabond,drifter
,vagrant
Vague,obscure
,shadowy
Vain,swollen
Vainglorious,swelled
Valance,cornice
Validity,cogency
Valorous,valiant
Value,measure
,respect
Vanity,conceit
Variable,varying
Varied,changed
Variety meat,giblets
Various,diverse
,several
Varnished,stained
Vary,diverge
Vascular plant,creeper
Vascular tissue,cambium
Vegetable,rhubarb
,spinach
Vein,bonanza
,jugular
Vending,hawking
Vent,volcano
Veranda,gallery
Verge,scepter
,sceptre
Veritable,regular
Vermilion,scarlet
Vertebrate,reptile
Vertical,upended
,upright
Vessel,bathtub
,steeper
Vestment,cassock
Victorious,winning
Victory,triumph
View,horizon
,tableau
Viewer,watcher
Vigilant,wakeful
Vindicate,justify
Vine,climber
Violent,crimson
Violent death,killing
Violent disorder,rampage
Violinist,fiddler
Virtuosity,bravura
Virtuously,morally
Visionary,diviner
Visit,inspect
,sojourn
Visual,optical
Visual signal,armband
Vivacious,vibrant
Vocabulary,lexicon
Vocalizing,singing
Vociferous,blatant
Volition,willing
Voluminous,copious
Voter,elector
Wadding,packing
Wail,whimper
Wainscoted,paneled
Walk,flounce
Wall,bulwark
,rampart
Wandering freely,ranging
Want,wishing
Wanting,lacking
Warhead,payload
Warhorse,veteran
Warming,heating
Warrant,justify
Warship,frigate
Wash,launder
,laundry
,moisten
Washcloth,flannel
Waste,consume
Wasting,atrophy
Watch,lookout
,witness
Water faucet,hydrant
Water sport,surfing
Water tank,cistern
Water travel,boating
Waterproofing,sealing
Watery,reeking
Wave,pulsing
,tsunami
Wayfarer,pilgrim
Weak,anaemic
Weakened,thinned
Weakening,wilting
Weakling,doormat
Weakness,failing
Weapon,missile
Weariness,fatigue
Wearing,eroding
,erosion
Weather-stripped,caulked
Weed,thistle
Weekday,tuesday
Weeping,tearful
Weight,barbell
Weird,uncanny
Welfare,benefit
Well-founded,tenable
Well-turned,shapely
Wheel,bicycle
Wheeler,cyclist
Whim,impulse
Whipping,beating
Whiskered,bearded
Whiskey,bourbon
White,albumen
,diluted
White ant,termite
Whole number,integer
Wicked,heinous
Widen,broaden
Widening,turnout
Width,breadth
Wiggly,sinuous
Wild,violent
Winch,capstan
Wind,farting
,meander
,monsoon
,wreathe
Windpipe,trachea
Wine,generic
,vintage
Winker,blinder
Winnow,sifting
Wiry,stringy
Wise,knowing
Witch,glamour
,warlock
With anger,angrily
With great caution,charily
With great force,heavily
With one leg,astride
With pride,proudly
With strength,solidly
Withdraw,retreat
,seclude
Wither,shrivel
Withhold,reserve
Without clothing,nakedly
Without expression,blankly
Without hope,bleakly
Without seeing,blindly
Wits,marbles
Wonder,inquire
Wood,cypress
,hickory
,sawdust
Woody plant,bramble
Woolly,muddled
Word formed,acronym
Wording,diction
Wordplay,punning
Words,wrangle
Work,exploit
,logging
,service
,washing
Work at,belabor
Work unit,calorie
Worker,boatman
,sheller
,trimmer
Workman,blaster
Workplace,beehive
,fishery
Workshop,bindery
World,mankind
,reality
Worn,thumbed
Worsen,decline
,inflame
Worship,idolise
,idolize
Worshipful,adoring
Woven,braided
Wrap,enclose
Wrecking,ruining
Wrench,spanner
Wrenching,racking
Write,compose
Writer,polemic
,speller
Written record,dossier
Yard,grounds
Yearling,toddler
Yearning,longing
Yelled,shouted
Yellow journalism,tabloid
Yield,succumb
Young,girlish
,newborn
,untried
Youth subculture,rockers
Zero,nothing
Aardvark,anteater
Abandon,wildness
Abandoned,deserted
Abandoned ship,derelict
Abdicate,renounce
Abdominal delivery,cesarean
Abhorrence,loathing
Abiding,enduring
Ability,aptitude
Ablaze,inflamed
Abolish,abrogate
Aboriginal,primeval
Abrasion,grinding
Abrasive,scratchy
Abroad,overseas
Absolute,complete
Absorbing,gripping
,riveting
Abstain,teetotal
Abstractedly,absently
Abuse,maltreat
,mistreat
Academic,pedantic
Accelerator,catalyst
,throttle
Accent,emphasis
Accented,stressed
Acceptance,adoption
,credence
Access,entrance
,entryway
Accident-prone,inclined
Accommodation,stabling
Accompanied,attended
According,reported
Account,describe
Accuracy,fidelity
Accustomed,habitual
Acerbate,embitter
Achromatic,blackish
Acknowledged,putative
Acknowledgment,farewell
Acquisition,learning
,purchase
Acrimony,jaundice
Acrobatic,athletic
Acrobatics,stunting
,tumbling
Act of building,erecting
Act of lowering,demotion
Act of regarding,equating
Active,bustling
,involved
Acutely,shrewdly
Addendum,appendix
Addition,increase
Address,harangue
Adequate,passable
Adherent,disciple
Adjust,regulate
Administration,disposal
Admittedly,avowedly
Adolescent,juvenile
,teenager
Adored,idolised
,idolized
Adorned,feathery
,tasseled
,tinseled
Adult,pacifist
Adult male,monsieur
Adulterous,cheating
Adulthood,maturity
Advance,progress
Advancement,progress
Adventure,escapade
Adventure story,thriller
Adventurer,explorer
Adversary,opponent
Adversity,hardship
Advertise,headline
Advised,informed
Advocate,exponent
Aerial,ethereal
Aeronautics,avionics
Aesthetic,artistic
,sensuous
Affably,genially
Affair,occasion
Affecting,poignant
,touching
Afflicted,impaired
,stricken
Afraid,unnerved
Agenda,schedule
Aggravated,provoked
Aggressor,attacker
Agitated,seething
Agitation,stirring
,tailspin
Agleam,gleaming
Aglow,luminous
Agricultural,agrarian
Ahead,forwards
Aide,adjutant
Aided,assisted
Aimless,floating
Air power,aviation
Airfield,airstrip
Airplane,airliner
Airwoman,aviatrix
Alcohol,aperitif
,glycerin
,glycerol
Alcoholic,addicted
Alert,spanking
,watchful
Alien,estrange
Alive,animated
Alkaloid,caffeine
,nicotine
All living things,wildlife
Alleged,supposed
Alleviated,relieved
Alluring,tempting
Alphabet,cyrillic
,rudiment
Also,likewise
Alteration,revision
Alternate,cyclical
Altogether,entirely
Altruistic,selfless
Alumna,graduate
Amaze,astonish
Ambiguity,loophole
Amenities,comforts
Amorphous,formless
Amphitheater,coliseum
Ample,sizeable
Amulet,talisman
Amuse,convulse
Amused,diverted
Amusing,humorous
Analgesic,morphine
Analog,parallel
Anchor,backbone
Angelic,beatific
Angered,maddened
Anguished,tortured
Animal,creature
Animal disease,staggers
Animal order,primates
Animate,sentient
Annex,colonise
,colonize
Anniversary,birthday
Annotate,footnote
Announce,foretell
Announcement,advisory
Annoy,irritate
Annoyance,vexation
Annoyed,harassed
,pestered
Annual,periodic
,yearbook
Anonymous,faceless
Answer,feedback
,response
,solution
Anteater,aardvark
Antipathy,aversion
,distaste
Antique,outmoded
Anxiety,disquiet
Anxiously,uneasily
Anyplace,anywhere
Anywhere,anyplace
Apartment building,tenement
Apathy,numbness
Appalled,dismayed
Apparatus,pendulum
Appeal,entreaty
Appealing,likeable
Appearance,ugliness
Applause,clapping
Appliance,gadgetry
Applicable,relevant
Applicant,claimant
Application,papering
Appointed,assigned
,ordained
Apportion,allocate
Apprehension,suspense
Approaching,upcoming
Appropriately,suitably
Appropriateness,felicity
Approval,blessing
Approve,sanction
Approximate range,ballpark
Approximation,estimate
Aquarium,fishbowl
Arachnid,scorpion
Arbitrarily,randomly
Argument,adducing
Aristocracy,nobility
Aristocrat,princess
Armament,launcher
Arming,armament
Arms,munition
,weaponry
Army unit,division
,musketry
,regiment
,vanguard
Arousal,alerting
,wakening
Arouse,rekindle
Aroused,awakened
Array,spectrum
Arresting,stunning
Arrogance,snobbery
Arthropod,arachnid
Artifacts used,toiletry
Artificer,armourer
Artificial,stylized
Artificiality,pretence
Artistic creation,ceramics
Artwork,graphics
As if,edgewise
Askance,sidelong
Askew,cockeyed
,lopsided
Asleep,benumbed
,deceased
,drowsing
Assessment,judgment
Asset,resource
Assets,resource
Assigned,allotted
Assistant,prompter
Associate,teammate
Asthmatic,wheezing
Astonishment,surprise
Astronomical,galactic
Athletic contest,olympics
Atmosphere,airspace
,ambiance
,ambience
Atom,grinding
,molecule
,particle
Atomizer,airbrush
Attachment,grafting
Attack,approach
Attempt,endeavor
Attend,minister
Attendant,courtier
Attest,notarize
Attitude,hardball
,position
Attraction,affinity
Attributable,credited
Audacity,temerity
Auditor,listener
Aura,mystique
Authoritarian,despotic
Authority,lordship
Autocracy,monarchy
Automobile,motorcar
Avariciously,greedily
Average,ordinary
Avitaminosis,beriberi
Avoidance,shunning
Award,accolade
,citation
Awful,alarming
,dreadful
,fearsome
,terrible
,terribly
Awfully,horribly
Awkwardness,slowness
Azure,cerulean
,sapphire
Baby,godchild
Baby bed,bassinet
Baby bird,nestling
Back,rearward
Back street,alleyway
Backbone,keystone
,linchpin
Backpack,knapsack
,rucksack
Badge,insignia
Badgering,worrying
Badly,severely
Badness,severity
Baked,scorched
Balance,residual
,symmetry
Bald,hairless
Ball,testicle
Balm,ointment
Banister,handrail
Bankbook,passbook
Banner,streamer
Banqueting,feasting
Banter,badinage
Baptise,christen
Barbarity,atrocity
Barbed,bristled
Bare,desolate
,stripped
Bark,cinchona
,cinnamon
,magnolia
Base,pedestal
Baseball,softball
Basin,birdbath
Bathing costume,swimsuit
Bathroom,lavatory
Battery,shelling
Battle,conflict
,struggle
Beady,jewelled
,spangled
Bear,tolerate
Beard,imperial
,whiskers
Bearded,unshaven
Beastliness,meanness
Beat,outsmart
Beat-up,battered
Beaten,familiar
Beating,whacking
Beautiful,gorgeous
,pleasant
Beauty,knockout
Become established,relocate
Becoming,decorous
Bedlam,madhouse
Bedspread,coverlet
Beetle,overhang
Befuddled,befogged
Begin,commence
Beguile,hoodwink
Behavior,demeanor
Behind,buttocks
Beholder,observer
Believable,credible
Believe,conceive
Bell ringing,carillon
Belletristic,literate
Below the belt,unfairly
Bender,carousal
Bent,crumpled
Bereaved,grieving
Bereavement,mourning
Beseeching,pleading
Bespeak,indicate
Betrayer,informer
Better-looking,handsome
Bias,diagonal
Biased,coloured
Bill,banknote
Billboard,hoarding
Bind,befriend
Biological,begotten
Biology,forestry
,genetics
Birth,nativity
Bitch,backbite
Bitingly,bitterly
Bitter,bitingly
Bitterness,acerbity
,acrimony
Bivouac,campsite
Black,hopeless
,shameful
,smuggled
Black lead,graphite
Blackout,brownout
Blameworthy,culpable
Blandishment,cajolery
Blank,unloaded
Blatant,strident
Blazing,blinding
Bless,sanctify
Blessing,approval
Block,obstruct
Blockhead,bonehead
Blood feud,vendetta
Bloody,crashing
Blow,reversal
,squander
,uppercut
Blower,cetacean
Blowing up,berating
Blown-up,enlarged
Blowout,jamboree
Blue,downcast
,northern
Boaster,braggart
Boatload,shipload
Boatman,canoeist
Bodily,corporal
Bodily process,watering
Body,fuselage
,particle
,roadkill
Body part,shoulder
Body process,activity
Bond,adhesion
Bone,vertebra
Bone-covered,armoured
Bones,clappers
Book,bestiary
,hardback
Booked,reserved
Bookish,studious
Bookkeeping,clerking
Booklet,brochure
,pamphlet
Boom,windfall
Booming,thriving
Booster,promoter
Border,moulding
Borderline,marginal
Boring,drilling
Bottom,riverbed
Bouncing,spirited
Bound,bandaged
,destined
,oriented
,restrain
,restrict
,ricochet
,tethered
,throttle
Boundary,hairline
Braggart,boastful
Brain disorder,epilepsy
Brainless,headless
Branch,offshoot
Brand,denounce
Brashly,cheekily
Brass,trombone
Brave,intrepid
Bravo,assassin
Break,bankrupt
,collapse
,disclose
,faulting
,fracture
,heckling
,relegate
Break down,collapse
Break up,dissolve
Breeches,britches
,knickers
Breed,engender
Breeding,fruitful
Breeze,pushover
Bribe,kickback
Bridgehead,foothold
Bright,colorful
,glorious
,lustrous
Brilliance,grandeur
,splendor
Brilliant,glorious
Brilliantly,brightly
Bring forth,generate
Bringing,delivery
Briny,brackish
Briskness,alacrity
Broad,tolerant
Broadcast,newscast
,transmit
Broil,grilling
Broken,confused
Broth,bouillon
Brothel,bordello
Brother,sidekick
Brow,forehead
Brown,brunette
Browning,toasting
Brownout,blackout
Brunet,grizzled
Brusqueness,curtness
Brutality,savagery
Brutally,savagely
Buck,sawhorse
Budget items,overhead
Buffeting,pounding
Bugaboo,bogeyman
Build,physique
Built,improved
Bulbous,bellying
Bulk,majority
Bully,browbeat
,skinhead
Bullying,blustery
Bunch,caboodle
Bungling,bumbling
Bunk,nonsense
Buoyancy,airiness
Burbling,effusive
Bureaucrat,assessor
Buried,interred
Burp,belching
Busby,bearskin
Business district,downtown
Businessperson,exporter
,importer
,merchant
Busy,occupied
Butchery,abattoir
,shambles
Buttoned,fastened
Buying,shopping
Buzzer,doorbell
By hand,manually
By or,socially
Cacophonous,jangling
Calculate,estimate
,forecast
,multiply
Calculating,scheming
Calculation,figuring
Call,forebode
Calling,vocation
Calm,reassure
Camouflage,disguise
Campaigning,stumping
Cancer,leukemia
Canopy,umbrella
Cant,buzzword
Cantata,oratorio
Canvasser,pollster
Capability,overkill
Capaciousness,airiness
Capital,superior
Capitalist,investor
Caption,subtitle
Captive,prisoner
Carafe,decanter
Carbon,charcoal
Cardinal,eighteen
,fourteen
,nineteen
Care,manicure
Careful,thorough
Careless,heedless
Carelessly,rakishly
Caribou,reindeer
Carpentry,woodwork
Carpet pad,underlay
Carriage,stroller
Carry,persuade
,transmit
Cartilaginous tube,bronchus
Carver,sculptor
Case,instance
,typeface
Case shot,canister
Cased,sheathed
Castrated,neutered
Catapult,launcher
Catastrophe,disaster
Catch,overhear
,overtake
Catcher,backstop
Categorization,indexing
Caterpillar,silkworm
Cathartic,laxative
Cause to lose,discolor
Causing,inducing
Cautious,gingerly
Cavalry,squadron
Cavalry sword,scimitar
Celerity,rapidity
Celestial,heavenly
Cellar,basement
Central,cardinal
Centripetal,unifying
Ceremonially,ritually
Certain,definite
Challenge,gauntlet
,litigate
Champion,virtuoso
Chance,prospect
Change integrity,solidify
Change magnitude,increase
Change of integrity,breaking
Change of state,aeration
,reversal
Charismatic,magnetic
Charmed,beguiled
Chat,schmooze
Cheap-jack,huckster
Cheapskate,tightwad
Check,stoppage
Checkers,draughts
Cheer,embolden
Cheering,shouting
Chemical,fraction
Chemical element,actinium
,chlorine
,fluorine
,hydrogen
,nitrogen
Chemical phenomenon,exchange
Chemical process,reaction
Chemical reaction,reducing
Chemist,druggist
Chess move,castling
Chew,chomping
Chew over,cogitate
Chime,carillon
Chiropody,podiatry
Chiseler,swindler
Choice,favorite
,sampling
Chopped,shredded
Chord,arpeggio
Christian,catholic
Christian theology,polemics
Chromatic,brownish
,greenish
Church,basilica
Circular-knit,seamless
Circus,carnival
Citizen,civilian
Citizenry,governed
Citrus,mandarin
City district,precinct
Civilised,cultured
Claim,arrogate
Claim agent,adjuster
Clannish,snobbish
Clapping,applause
Clarity,lucidity
Clash,friction
Class,category
Classical music,concerto
Classroom,homeroom
Clean,scavenge
,scrubbed
,sporting
Clear,absolved
,brighten
,readable
Clearance,headroom
Clemency,mildness
Clergyman,chaplain
,preacher
,reverend
,shepherd
Client,customer
Climb,mounting
Climber,clematis
Clipping,trimming
Cloak,burnoose
Clog,overload
Clogging,impeding
Cloistered,monastic
Close,accurate
Closeness,nearness
Closet,cupboard
Closing,shutdown
,shutting
Clothed,costumed
Clothing,footwear
,headgear
Clotting,curdling
Cloud,contrail
Cloudburst,downpour
Cloudiness,overcast
Cloudy,fogbound
,nebulous
Club,bludgeon
,sorority
Clump,thumping
Clumping,clopping
,clunking
Clumsy,bungling
,fumbling
,ungainly
Clunking,clumping
Coach,carriage
Coagulation,clotting
Coal oil,kerosene
Coast,seashore
Coat,mackinaw
,refinish
Coexist,coincide
Coffee,espresso
Cogency,validity
Coil,armature
Cold,inhumane
Collaborator,henchman
Collarbone,clavicle
Collateral,guaranty
,indirect
Collected,composed
,gathered
Collection of tools,findings
Colloid,emulsion
Collude,conspire
Colonnaded,columned
Color,emblazon
Colorless,whitened
Column,caryatid
Combatant,wrestler
Combination,blending
Combine,coalesce
,compound
Combined with,oxidised
,oxidized
Comfort,cosiness
,coziness
Comfortable,soothing
Comic,comedian
Commandment,teaching
Commemoration,memorial
Comment,notation
Commentator,observer
Commerce,business
Commissioned,licensed
Commonly,normally
Commonplace,banality
Communicate,transmit
Communication system,intercom
Communicative,heraldic
Communicator,alarmist
Communique,dispatch
Compact,covenant
Companion,playmate
Comparison,contrast
,likening
Compel,obligate
Compelling,powerful
Compensated,salaried
Complacency,smugness
Complaisant,obliging
Completed,realised
,realized
Complex,syndrome
Complexity,tapestry
Compliment,flattery
Composition,ambrosia
Composure,calmness
Compound,chloride
,colonial
,stripper
Comprehend,perceive
Comprehensiveness,fullness
Compulsion,coercion
,eviction
Computer memory unit,gigabyte
,kilobyte
,megabyte
Concealed,sneaking
Concentration camp,stockade
Conception,creation
Concern,business
,headache
Conciliator,appeaser
Conclusion,decision
,epilogue
Concur,coincide
Condemn,sentence
Condiment,marinade
Conduct,behavior
Conduct business,transact
Conduit,aqueduct
Conduit through,waterway
Confederation,alliance
Conference,colloquy
Conferment,bestowal
Confident,positive
Confirm,reassert
,validate
Conflagration,wildfire
Conflict,infringe
Confuse,befuddle
Confusing,puzzling
Confusion,disarray
Confute,disprove
Conjugation,junction
Conjure,conspire
Conjurer,magician
Connection,cohesion
Connective tissue,ligament
Connoisseur,aesthete
Connubial,conjugal
Conscience,scruples
Consequence,response
Consequential,eventful
Consider,abstract
,idealise
,idealize
Consideration,retainer
Consist,comprise
Consistency,porosity
,solidity
Consistent,coherent
,pursuant
Consisting of,biracial
Consisting of two,conjoint
Consonant,aspirate
Conspicuous,featured
Constitutional,integral
Constrain,encumber
Constricted,narrowed
Consultative,advisory
Consummate,masterly
Contain,comprise
Container,cassette
,dumpster
,envelope
Contaminated,polluted
Contemplative,brooding
Content word,modifier
Contention,argument
Contestant,objector
,opponent
Contiguous,adjacent
Continuance,duration
Continue,preserve
Contract,compress
Contrary,perverse
Contribution,donation
,offering
Contritely,ruefully
Control,restrict
Controversial,disputed
Controversy,sparring
Convalescence,recovery
Conventional,orthodox
Conversant,familiar
Conversation,nothings
Converse,reversed
Conveyance,transfer
Convulsion,paroxysm
Cook out,barbecue
Cooking,braising
,poaching
,roasting
Cookout,clambake
Cooling,freezing
Cooperation,teamwork
Coordinate,organise
,organize
Copy,simulate
Cord,chenille
Cordially,heartily
Coriander,cilantro
Corporate,embodied
Corporation,potbelly
Correct,chastise
Cosmopolitan,traveled
Cottage,bungalow
Count,numerate
Counter,comeback
Counteract,sabotage
Counterpart,mismatch
Countersign,password
Country,farmland
Coup,takeover
Course,elective
,workshop
Court,chancery
,tribunal
Courteously,politely
Courtesy,civility
Courtship,bundling
Cover,incubate
,traverse
Covered,canopied
,drenched
Covered with,carpeted
Covering,eggshell
,swathing
,wrapping
Covering material,linoleum
Crack,crevasse
Craftily,artfully
Crank,crackpot
Cranky,petulant
Crap,defecate
Crash,clangour
Crashing,blooming
Craving,appetite
Crawl,creeping
Craze,delirium
,hysteria
Crazed,deranged
Crazily,insanely
Crazy,demented
Creaky,decrepit
Creation,founding
,remaking
,universe
Creator,producer
Credence,fatalism
Credit,citation
Creep,crawling
Crestfallen,deflated
Criminal,gangster
Crisis,exigency
Criterion,standard
Critic,panelist
Crook,criminal
Crooked,stooping
Crop-dusting,spraying
Crotch,genitals
,privates
Crow,bragging
Crowded,thronged
Crusader,reformer
Crushing,quelling
,stifling
Crust,chutzpah
Crustacean,barnacle
Cunningly,craftily
Curb,restrict
Curious,peculiar
Cursive,longhand
Curve,crescent
,roulette
Cushion,headrest
Cut off,amputate
Cutoff,shortcut
Cutting,clipping
,severing
,shearing
,stinging
,thinning
Cyberspace,internet
Dabbled,splashed
Daft,crackers
Daintiness,delicacy
Damage,wounding
Dance hall,ballroom
Dance music,flamenco
Dandy,macaroni
Dangerous,grievous
Daring,boldness
Darling,favorite
Data processor,computer
Daunted,bothered
Dawdling,trifling
Daytime,daylight
Daze,bedazzle
Dead,abruptly
,executed
,lifeless
,murdered
,stagnant
,suddenly
Deadly,venomous
,virulent
Deal,consider
,dispense
,mountain
Debatable,arguable
Debater,wrangler
Decade,eighties
,nineties
,twenties
Decapitated,beheaded
Decay,spoiling
Deceased,decedent
,departed
Decelerate,fishtail
Decent,becoming
,properly
Deception,cheating
Deciding,decisive
Decision making,deciding
Decisiveness,finality
Declared,asserted
Decline,nosedive
Decode,decipher
Decoration,graffiti
,graffito
,moulding
,ornament
,trimming
Decorative,cosmetic
Decorator,designer
Decrease,diminish
,minimize
,slippage
Decryption,decoding
Deduct,subtract
Deep,abstruse
Deepen,compound
Defamatory,libelous
Defame,besmirch
Defeat,overcome
Defeated,thwarted
Defecation,shitting
Defender,chaperon
,guardian
,watchdog
Defense,apologia
Defensive structure,fortress
Deficit,shortage
Deflect,distract
Deformity,clubfoot
Degraded,devalued
Degrading,debasing
Deity,divinity
,immortal
Delegate,reassign
Deletion,excision
Deliberate,intended
Deliberation,weighing
Delicate,ticklish
Delivery,bringing
Deliveryman,paperboy
Delphinium,larkspur
Demeaning,humbling
Democracy,republic
Demonstrable,provable
Demonstrably,provably
Demonstrate,manifest
Denial,negation
Denote,announce
Dental care,brushing
Deny,abnegate
Depart,straggle
Departed,foregone
Department store,emporium
Dependable,reliable
Deposit,sediment
Depot,terminal
Depress,dispirit
Depute,delegate
Descending,downhill
,downward
Deserter,apostate
,defector
,renegade
,turncoat
Design,contrive
Desirable,eligible
,enviable
,suitable
Desirous,homesick
Desolation,bareness
Desperately,urgently
Despite,contempt
Despot,autocrat
Destiny,doomsday
Destitute,indigent
Destruction,sabotage
Detached,isolated
Detect,discover
Deter,dissuade
Determined,dictated
Determiner,clincher
Detrimental,damaging
Devastating,crushing
Devastation,ravaging
Develop,incubate
Deviant,aberrant
Devote,dedicate
Devotion,idolatry
Diabolical,devilish
,fiendish
,infernal
Diagonal,slanting
Diamond,sparkler
Differ,disagree
Different,contrary
,distinct
Diffuse,permeate
Digs,lodgings
Diminished,lessened
,weakened
Dipterous insect,mosquito
Direct,maneuver
,organize
,verbatim
Direction,focusing
,guidance
Dirty,befouled
Disability,handicap
Disadvantage,drawback
Disadvantaged,deprived
Disaffect,alienate
Disappearance,receding
Disapproval,branding
Disaster,calamity
Disbursement,spending
Discard,jettison
Discerning,discreet
Discharge,eruption
Disciple,adherent
,lutheran
Disciplinarian,moralist
Discipline,spanking
Disclosed,unveiled
Discomfited,defeated
Discomfort,hangover
Discomposed,unstrung
Disconnected,confused
,staccato
Discordant,divisive
Discourage,admonish
Discourse,converse
Discourteous,impolite
Discourtesy,rudeness
Discovered,observed
Discoverer,inventor
Discrepancy,variance
Discrete,distinct
Discretion,prudence
Discriminate,insulate
Discriminating,eclectic
Discrimination,nepotism
Discussion,dilation
Disengage,withdraw
Disentangled,loosened
Dish,meatball
,meatloaf
,omelette
,porridge
Dishonest,thieving
Dislike,disfavor
Dismally,drearily
Disorderliness,shambles
Dispatch,shipment
Dispirited,listless
Displeased,frowning
Disposition,tendency
Dispossession,eviction
,exorcism
Disrespect,contempt
,derision
Disruptive,troubled
Distance,wingspan
Distil,condense
Distinct,discrete
,outlined
Distinct and,subgroup
Distinction,eminence
Distinguish,separate
,stratify
Distorted,deformed
Distortion,twisting
Distributed,rationed
Distributor,retailer
Disturbance,incident
Disused,obsolete
Diversion,escapism
Divest,dethrone
Divide,separate
Divine,inspired
Divinity,theology
Divorce,disjoint
Do-it-yourself,homemade
Doctrine,dynamism
,feminism
,humanism
,nihilism
,pacifism
Documented,attested
Dodge,sidestep
Dolphin,porpoise
Doltishly,stupidly
Dominate,overbear
Doodle,scrabble
Doormat,weakling
Dormancy,sleeping
Dormant,inactive
Dotage,senility
Dotted,speckled
Doubt,suspense
Doubter,agnostic
Down,mastered
Downer,sedative
Downright,absolute
Drafty,draughty
Dramatic,striking
Draughts,checkers
Draw,describe
,standoff
Draw out,aspirate
Drawn,careworn
Drawn or written,penciled
Dream,ambition
Dreamer,escapist
,idealist
Drearily,dismally
Dress shop,boutique
Dressed,finished
Dressing,primping
,stuffing
Drink,beverage
Drinker,carouser
Drinking,imbibing
Drive,campaign
,firewall
Driven,impelled
Driver,coachman
,motorist
,teamster
Driving,motoring
Drone,monotone
Drool,salivate
Drooping,flagging
Drop,overlook
Dross,impurity
Drown,submerge
Drudging,laboring
Drug,narcotic
,overdose
Drugging,sedation
Drugstore,pharmacy
Drunken,bibulous
Drunkenness,drinking
Dubious,doubtful
Dull,softened
,thudding
Dummy,dumbbell
Duplicate,matching
Duration,clocking
Dust,disperse
,sprinkle
Dutiful,obedient
Dyeing,staining
Dynamic,changing
,slashing
Earned,attained
Easy,painless
,pleasing
Eating,lunching
Eating disorder,anorexia
Echinoderm,starfish
Economical,stinting
Edge,boundary
,roadside
Edge tool,scissors
Edible fat,marbling
Edifice,building
Effect,backdate
Effectiveness,efficacy
Effete,decadent
Efficient,economic
Effort,exertion
Effortful,dragging
Effusive,burbling
Eject,exorcise
Elaborate,detailed
Elastic,flexible
Elated,uplifted
Elation,euphoria
Elect,selected
Electric,exciting
Electrical device,resistor
Elegant,graceful
Eligible,entitled
Eliminate,decimate
Elimination,riddance
Emanation,emission
Emancipate,liberate
Embarkation,boarding
Embarrassment,plethora
Embellish,beautify
Embellishment,filigree
Emblematic,symbolic
Embroidery,smocking
Eminent,towering
Emphatic,forceful
Empiricism,quackery
Employment,coaching
,services
,workload
Empty,evacuate
Empty tomb,cenotaph
Emptying,drainage
Encirclement,blockade
Encircling,skirting
Enclose,enshrine
Enclosed,besieged
,embedded
,included
Enclosure,catchall
Encounter,showdown
,skirmish
Encroach,entrench
Encryption,encoding
End point,terminus
Endanger,threaten
Endearingly,adorably
Endless,infinite
Endurance,survival
Endurance contest,marathon
Enemy,besieger
Energetic,vigorous
Energiser,animator
Enforcement,coercion
Engineer,surveyor
Enigmatic,puzzling
Enlightened,educated
Enlightening,edifying
Ennobling,exalting
Enquiry,question
,research
Enroll,unionise
,unionize
Entering,entrance
,incoming
Enterprise,endeavor
Entertainer,humorist
Entire,stallion
Entirety,totality
Entitle,proclaim
Entrance,entering
Enunciation,mumbling
Envoy,emissary
Envy,begrudge
Epic poem,rhapsody
Equal,adequate
Equatorial,tropical
Equestrian,horseman
Equip,motorize
Equipage,carriage
Equipment,recorder
Equity,fairness
Equivalence,equality
,equation
Erect,standing
Eruption,outbreak
Escalate,redouble
Established,effected
Etched,engraved
Eternal,unending
Eternity,infinity
Ethereal,gossamer
Ethical motive,hedonism
Ethics,morality
Ethnic,cultural
Eunuch,castrate
Evacuation,emptying
Evaluate,prejudge
Evaporate,vaporise
,vaporize
Evidence,argument
Evil,villainy
Evilly,wickedly
Evoked,elicited
Exact,accurate
Exaggerate,overdraw
Exaggerated,overdone
Examination,scrutiny
Examined carefully,analyzed
Example,exemplar
,specimen
Exceed,outstrip
,overgrow
Excellently,famously
Exchequer,treasury
Excite,energise
Excited,thrilled
Exclamatory,emphatic
Executable,feasible
Exemption,impunity
Exercise,practice
Exhausting,draining
,wearying
Exhaustive,thorough
Exhume,disinter
Expand,flourish
Expansive,euphoric
Expectation,prospect
Expectoration,spitting
Experience,flashing
,reminder
Expert,logician
,skillful
Explanation,deriving
Explode,detonate
Exploit,maximise
,overwork
Explosion,backfire
Explosive,volatile
Explosive compound,dynamite
Expose,disclose
,endanger
Expressway,motorway
Expulsion,belching
,ejection
Expurgated,censored
Extend,protract
Extent,frontage
Extenuate,mitigate
Extract,infusion
Extravagantly,lavishly
Extremity,boundary
Extricate,untangle
Exultant,jubilant
Eye disease,cataract
,glaucoma
Eye-popping,dazzling
Fable,allegory
Fabric,cashmere
,chambray
,corduroy
,homespun
,oilcloth
,shantung
,shirting
,toweling
Fabrication,assembly
Fabulous,mythical
Face,confront
Face-to-face,personal
Facial hair,mustache
Facility,airfield
Faculty member,academic
Fade away,dissolve
Faded,bleached
Fail,miscarry
Failing,weakness
Failure,underdog
Faith,religion
Faithfully,reliably
Faithfulness,fidelity
Fake,impostor
Fall,decrease
,twilight
Falling,dropping
False,mistaken
Familiarised,adjusted
Famine,shortage
Famous,renowned
Fanciful,creative
Fancy,envision
,fondness
,illusion
Farce,travesty
Farm,vineyard
Farmer,dairyman
Farming,ranching
Fascinate,transfix
Fast,degraded
,hurrying
,immobile
,meteoric
Fasten,entrench
Fastened,buttoned
Fastening,doweling
Fastest,quickest
Fastidious,exacting
Fatherland,homeland
Faultfinding,captious
Favorable,friendly
Faze,enervate
,unsettle
Fear,timidity
,venerate
Fearful,cowardly
Fearless,unafraid
Feasible,workable
Feed,birdseed
Feed back,resubmit
Feeder,affluent
Fellow feeling,sympathy
Felony,burglary
Fender,mudguard
Ferociously,fiercely
Ferocity,savagery
Fertile,prolific
Festival,carnival
Festival of Lights,hanukkah
Fettered,shackled
Fiber,raveling
,roughage
Fiduciary,executor
Field game,football
,lacrosse
Fierce,vehement
Fight,conflict
,flounder
,struggle
Fighter,kamikaze
Filbert,hazelnut
File,register
Fillet,stopping
Film,polaroid
Filter,strainer
Final,ultimate
Find,discover
,retrieve
Finish,complete
Finished,fattened
Fire,ignition
,smoulder
Firefly,glowworm
Firing,ignition
Firmly,securely
First,foremost
,original
Fish tank,aquarium
Fixing,altering
,fastener
Flag,tricolor
Flagging,drooping
Flare-up,outburst
Flatworm,tapeworm
Fleet,flotilla
Flip,impudent
,insolent
Flirt,coquette
Floating,drifting
Flogging,whipping
Flood,inundate
Floppy,diskette
Floral,flowered
Flow,dripping
Flower,marigold
Flunky,pushover
Flushed,reddened
Flute player,flautist
Flutter,flapping
Flyover,overpass
Foaming,bubbling
,frothing
Fold,pleating
Folk dancing,hornpipe
Follow,postdate
,tailgate
Follower,freudian
Following,pursuing
Fondly,lovingly
Font,boldface
Food,nutrient
Food poisoning,botulism
Foodstuff,coloring
,starches
Foolishly,unwisely
Foot,infantry
Football field,gridiron
Footnote,annotate
Footwear,overshoe
Forage,scrounge
Forbearance,patience
Forbid,disallow
,prohibit
Forbidding,menacing
,sinister
Force,pressure
,violence
Ford,crossing
Foreign,imported
Foreign mission,legation
Foreigner,outsider
Foresee,envision
Forest,woodland
Forever,evermore
Forgetful,mindless
Forked,branched
Formal,literary
Formal exposition,treatise
Formalise,validate
Former,previous
,sometime
Formulation,archaism
,cleanser
Fornication,adultery
Forswearing,forgoing
Fort,garrison
Forthcoming,outgoing
Forthright,squarely
Fortification,stockade
Fortnightly,biweekly
Fragile,delicate
Fragment,brickbat
,scraping
Frailty,debility
Frame,skeleton
Frank,postmark
Frankly,candidly
,honestly
Frantic,agitated
,frenetic
Free,dislodge
Free-and-easy,informal
Freewheeling,carefree
Friend,roommate
Frightened,panicked
Frigidity,coldness
Fringe,outskirt
Fringe benefit,gratuity
Frivolity,clowning
Front,presence
Front tooth,anterior
Frowzy,slovenly
Fruit drink,lemonade
Fuel,firewood
Fugitive,fleeting
Full,brimming
Fulmination,diatribe
Function,operator
Functional,operable
Functionary,official
Fundamental,profound
Funds,bankroll
,finances
Furlough,downsize
Furnished,equipped
Furniture,bedstead
,bookcase
Furthermore,moreover
Fuss,squabble
Futile,bootless
Future,tomorrow
Gain,addition
Gallantry,chivalry
Galvanising,electric
Game,crippled
Gangrene,necrosis
Garbanzo,chickpea
Garment,jumpsuit
Gate,turnpike
Gather,assemble
Gathering,audience
Gauge,dipstick
Gear,cogwheel
Generator,windmill
Genetic endowment,heredity
Gestate,conceive
Get even,equalise
,equalize
Get excessively,overheat
Ghastly,gruesome
Giant,behemoth
,colossus
Gibberish,babbling
Gift,giveaway
Gifted,talented
Gird,encircle
Girdle,cincture
Girl,daughter
Giving,handsome
Giving confidence,assuring
Glade,clearing
Glass,schooner
Glee,gloating
,hilarity
Glinting,aglitter
Glittering,glinting
Glorious,splendid
Glow,radiance
Glumly,sullenly
Godly,reverent
Going,sledding
Gold,metallic
Good,kindness
,salutary
Goose grass,cleavers
Gossip,chitchat
Gourd,calabash
Government,politics
Gown,vestment
Grace,decorate
,goodwill
Gracelessly,woodenly
Gracious,merciful
Grading,leveling
Grain,amaranth
Grand,princely
,rattling
,terrific
,thousand
,wondrous
Grandiloquence,rhetoric
Grant,awarding
Grapevine,pipeline
Graphic,lifelike
Grasp,clutches
Grateful,thankful
Gratuitous,needless
Grave,inscribe
Graveyard,cemetery
Great circle,ecliptic
Greatcoat,overcoat
Greatest,sterling
Green,gullible
Green-eyed monster,jealousy
Gregariously,sociably
Grey,southern
Grieving,bereaved
Grilling,broiling
Grind,drudgery
,plodding
Grip,suitcase
,tentacle
,traction
Gritty,granular
Gross,flagrant
,receipts
Grounding,earthing
Grounds,evidence
Group action,stampede
Groveling,cringing
Growth,teething
Grumble,rumbling
Guarantee,warranty
Guardian,defender
Guess,estimate
Guessing game,charades
Guidance,steering
Guide,template
Guiltless,innocent
Guise,pretence
Gulping,guzzling
,swilling
Gumming,mumbling
Gush,outburst
Gypsy,bohemian
Gypsy dancing,flamenco
Gyration,whirling
Haberdasher,clothier
Habitable,liveable
Habituate,accustom
Haemorrhage,bleeding
Hairdo,coiffure
,ponytail
Half-length,abridged
Half-yearly,biannual
Hall,anteroom
Handicapped,disabled
Handicapped person,amnesiac
Handicraft,spinning
Handkerchief,bandanna
Handling,fielding
Handrail,banister
Hands,manpower
Hanging,dangling
Hangover,holdover
Happily,blithely
Happiness,felicity
Happy,blissful
,laughing
Hard,grueling
Hard-on,erection
Hardly,scarcely
Hardship,asperity
Harmful,bruising
Hasten,expedite
Hasty,headlong
Hatchet,tomahawk
Hate,misogyny
Hated,despised
,detested
Hatter,milliner
Hauling,trucking
Haunted,obsessed
Head,question
Head register,falsetto
Headscarf,babushka
Healing,remedial
Health care,medicaid
Healthful,sanitary
Hear,discover
Heard,detected
Hearing loss,deafness
Hearth,fireside
Heaven,paradise
Heavy,lowering
,sonorous
Hectic,feverish
Height,altitude
Hell-kite,gamecock
Hemp,cannabis
Herb,acanthus
,geranium
,licorice
,plantain
,primrose
,rosemary
,skullcap
Heretofore,hitherto
Herpes,shingles
Hesitation,wavering
Hiding place,hideaway
High-handed,cavalier
High-mindedness,idealism
Hindering,clogging
Hindrance,obstacle
Hoarded wealth,treasure
Holder,keyboard
Holding,property
Holdover,hangover
Holiday,vacation
Holiness,sanctity
Holy Order,exorcist
Home,dwelling
,internal
,national
Homesteader,squatter
Honest,truthful
Honeymooner,newlywed
Honored,esteemed
Honoree,laureate
Hooked,aquiline
Hope,optimism
Hopeful,aspirant
Hopper,grounder
Horizontal surface,flooring
,platform
Horned,antlered
Horse,palomino
Hosiery,stocking
Hostile,opposing
Hotheaded,choleric
Hotly,heatedly
Hour,mealtime
,midnight
Housing,binnacle
,quarters
,trapping
Hover,levitate
Hubbub,brouhaha
Huffing,snorting
Human death,fatality
Humbleness,humility
Humdrum,monotony
,sameness
Humiliation,comedown
Humorist,satirist
Hunger,voracity
Hunt,coursing
Hurrying,speeding
Huskily,hoarsely
Hymn,canticle
Hyperbolic,inflated
Hypersensitive,allergic
Icing,frosting
Identify,typecast
Idiom,parlance
Idiot,imbecile
Idle,stagnate
Idling,idleness
Idyll,pastoral
Ignore,discount
Ignored,unheeded
Illegitimate,outlawed
Illiterate,ignorant
Illumination,darkness
,lighting
Image,paradigm
Imaginary,notional
Imagination,dreaming
Imagine,daydream
,envisage
Imbibing,drinking
Imitator,emulator
Immaculate,spotless
Immediately,directly
Immensity,vastness
Impaired,dyslexic
Impasse,deadlock
Impending,imminent
Imperfect,fallible
Impermanent,temporal
Impersonator,imitator
Impertinence,archness
Imperturbability,coolness
Impinge,encroach
Implemented,enforced
Implosion therapy,flooding
Imposing,baronial
Impregnate,medicate
,saturate
Impression,printing
Impressive,palatial
Imprisoned,confined
Improbable,unlikely
Improper,unlawful
Improvement,cleaning
,recovery
Impulse,momentum
Inactivate,paralyse
,paralyze
Incapacitated,helpless
Incendiary,arsonist
Incensed,outraged
Incident,sideshow
Inclination,tendency
,undertow
Inclined,disposed
,prepared
Included,enclosed
Incompatible,clashing
,unsuited
Incongruous,ironical
Increase,addition
,lengthen
,maximize
,widening
Increased,enhanced
Indecency,enormity
Indecent,unseemly
,untoward
Indecisive,hesitant
Indefatigable,tireless
Indefinite quantity,breakage
Indifferent,unbiased
Indirect,allusive
Individuality,identity
Indolence,laziness
Induce,persuade
Indulging,humoring
Industrious,untiring
Ineffective,impotent
Inelasticity,rigidity
Inept,tactless
Infallible,unerring
Infancy,babyhood
Infantile,childish
Infinity,eternity
Infirmary,hospital
Inflammation,bursitis
Inflection,paradigm
Inflexibility,rigidity
Influence,dominate
,militate
Inform,disabuse
,indicate
Information,database
,material
Informer,betrayer
Informing,briefing
Inhabitant,american
,european
,islander
,villager
Inherent aptitude,instinct
Inheritance,heirloom
Inhibit,suppress
Initiate,beginner
Inject,mainline
Injured party,casualty
Injury,whiplash
Innards,entrails
Inner,internal
Innocent,harmless
Inoculate,immunise
,immunize
Input,stimulus
Insane,maniacal
,paranoid
Insanity,dementia
Insensitive,deadened
Inside,interior
,inwardly
Insignia,caduceus
Insinuation,innuendo
Inspection,checkout
Inspiration,stirring
Installation,facility
Institution,creation
Instruction,teaching
Instrument,analyser
,analyzer
Insubordinate,mutinous
Insufficiency,scarcity
Insufficient,depleted
Insulting,scornful
Insurgent,mutineer
Intangible,goodwill
Integral,inherent
Intellectual,cerebral
,highbrow
,rational
,theorist
Intelligent,rational
Intemperance,gluttony
Intense,unabated
Intensify,escalate
Intent,absorbed
Intentional,designed
Intercessor,mediator
Interim,meantime
Interloper,intruder
Interpret,construe
Intimate apparel,lingerie
Intimidating,daunting
Intimidation,bullying
Intonation,chanting
,singsong
Introduce,acquaint
,innovate
Introduction,preamble
,prologue
Intrude,trespass
Intrusion,invasion
Intuitive,visceral
Invading,invasive
Invariable,constant
Invariant,constant
Invasive,invading
Inversion,upending
Invest,enthrone
Investigation,analysis
,research
Invisible,infrared
Involved,tortuous
Involvement,interest
Invulnerable,airtight
Ironed,smoothed
Ironware,hardware
Irregular,atypical
Irritating,annoying
Irritation,pinprick
Isolated,detached
,marooned
,stranded
Isolation,solitude
Issue,proceeds
Jack,labourer
,seafarer
Jail,imprison
Jawbone,mandible
Jealous,covetous
Jeer,scoffing
Jeering,derisive
,taunting
Jewelry,necklace
Jilted,rejected
Jingle,doggerel
Jinrikisha,rickshaw
Jostle,elbowing
Joyfully,joyously
Joyously,joyfully
Jubilant,exultant
,exulting
Jumper,pinafore
Junction,splicing
Juncture,occasion
Juridical,judicial
Keen,incisive
,piercing
Keep,continue
,maintain
,restrain
Keep back,withhold
Kennel,doghouse
Kept,unbroken
Kick,complain
Kidnapper,abductor
Kill,decimate
,vaporize
Killing,homicide
Kitty,pussycat
Knapsack,backpack
Knickers,breeches
Knightly,medieval
Knock,denounce
Knock-down,powerful
Knowing,educated
,lettered
Labored,strained
Laboring,drudging
Lactation,suckling
Lady,baroness
,countess
Lampoon,satirise
,satirize
Land,badlands
Lanky,gangling
Larceny,rustling
Large,oversize
,plumping
Large integer,trillion
Lashing,flogging
Lassitude,lethargy
Late,recently
Lather,soapsuds
Laud,canonise
Laudatory,praising
Lavatory,bathroom
,washbowl
Lawfulness,legality
Lawgiver,lawmaker
Lawless,anarchic
Lawyer,attorney
Lay off,furlough
Lazy,indolent
,slothful
Leaden,weighted
Leader,employer
Leading,starring
Leaky,tattling
Leaning,tendency
Learn,instruct
,memorise
,memorize
Learning disorder,dyslexia
Leather,calfskin
Leave,bequeath
,farewell
,furlough
Leech,parasite
Lefty,southpaw
Legal residence,domicile
Legion,numerous
Legitimate,legalise
,legalize
Length,diameter
Lengthy,extended
Lens maker,optician
Lepton,electron
Lessening,decrease
Level,bulldoze
Lever,joystick
Liberty,autonomy
Lift,elevator
Lifted,upraised
Light,dismount
,floodlit
,illumine
,streamer
,swooning
Light touch,stroking
Light-minded,flippant
Likely,probable
,probably
Liking,approval
Lilac,lavender
Lilting,tripping
Limbo,oblivion
Limited,modified
Line,ancestry
,business
,pedigree
,railroad
Linear,additive
Lined,bordered
Lingerer,loiterer
Liquid,swimming
Liquidate,amortise
,amortize
Liquidator,murderer
,receiver
List,calendar
,contents
Listener,attender
Literal,misprint
Literary study,classics
Little,fiddling
,niggling
,piddling
Live,populate
Living thing,organism
Load,shipment
Loaded,besotted
Loaded down,burdened
Lodge,hostelry
Loftiness,highness
Logical,coherent
Lollipop,popsicle
Lonely,solitary
Long dozen,thirteen
Long-fin tunny,albacore
Longing,yearning
Look,scrutiny
Looking,sounding
Loose,informal
Looseness,diarrhea
Looted,pillaged
Lord,nobleman
Lose,misplace
Lost,confused
,helpless
,straying
Lotion,liniment
Loudspeaker,bullhorn
Lousy,stinking
Love,devotion
Lovely,adorable
Low-cut,backless
Lowerclassman,freshman
Lowland,landfill
Loyalist,stalwart
Lumber,planking
Lump,swelling
Lurch,pitching
Lurid,shocking
Luster,splendor
Lustful,prurient
Luxury,opulence
Machination,intrigue
Machine,assembly
Machinist,mechanic
Mad apple,eggplant
Made light,leavened
Magic,charming
,witching
Magician,conjurer
Maidenhood,girlhood
Maintain,preserve
Make more industrial,urbanize
Maker,jeweller
Makeup,eyeliner
,lipstick
Making,devising
Malady,sickness
Maleness,virility
Malign,badmouth
Malingering,skulking
Mammoth,gigantic
Man and wife,marriage
Man-eater,cannibal
Manacle,handcuff
Manage,organize
Manager,director
Maneuver,footwork
Mangle,mutilate
Manhood,humanity
Manic,frenzied
Manifold,multiply
Manipulation,handling
Manipulator,operator
Manliness,virility
Manoeuvre,maneuver
Manual labor,bodywork
,handling
Manufacture,industry
Manufacturer,producer
Mapping,function
Marine,nautical
Mark,signpost
Marker,bookmark
,postmark
Market,monopoly
Marketable,saleable
Marking,mottling
,striping
Marksman,rifleman
Marquee,pavilion
Marriage,monogamy
,polygamy
Marriage offer,proposal
Marrow,zucchini
Marshal,mobilize
Marsupial,kangaroo
Martinet,stickler
Masculinity,maleness
Masking,covering
Master,dominate
,overcome
,surmount
Match,resemble
Matchless,peerless
Material produced,chemical
Maternal,parental
Maternally,motherly
Mathematical,possible
Matter-of-course,expected
Maturation,ripening
Mature,fruiting
Maturity,ripeness
Mawkishness,schmaltz
Maxim,aphorism
Maybe,possibly
Meal,luncheon
Mean,beggarly
Meaning,overtone
,pregnant
Measured,rhythmic
Mechanical drawing,drafting
Mechanics,dynamics
Mechanise,motorise
,motorize
Mechanism,actuator
,workings
Meddler,busybody
Mediate,indirect
Medicine,pharmacy
Medieval,knightly
Medium of exchange,currency
Medley,pastiche
Meet,converge
Meeting,conclave
Melon,cucumber
Memorial,monument
,pantheon
Mental case,neurotic
Mental disorder,neurosis
Mental illness,insanity
Mention,allusion
Merited,deserved
Merrymaker,reveller
Messenger,conveyor
Metal glove,gauntlet
Metallic element,aluminum
,antimony
,chromium
Methane series,paraffin
Metric,measured
Metric linear unit,angstrom
Metric weight unit,kilogram
Microcode,firmware
Microorganism,bacteria
Mildness,clemency
,leniency
Militant,activist
Military quarters,wardroom
Military uniform,fatigues
Militia,reserves
Milk sickness,trembles
Mind,judgment
Mineral,calamine
,cinnabar
Minimise,downplay
Minimize,belittle
Minimum,skeleton
Minor,underage
Minor planet,asteroid
Mire,entangle
Mired,involved
Misappropriate,embezzle
Miscalculation,rounding
Miscarriage,abortion
Miserable,wretched
Misguided,mistaken
Mishap,accident
Mislead,misguide
Miss,overlook
Mistake,misjudge
Mixed,assorted
Mixed drink,cocktail
Mixer,sociable
Mixture,eutectic
,solution
Mobile,airborne
Mobilization,rallying
Moderate,centrist
Modern,advanced
Moistness,dampness
Moisturise,humidify
Mold,modeling
Molt,moulting
Moniker,nickname
Monitor,reminder
Monocle,eyeglass
Mooch,freeload
Mopping,swabbing
Morality,goodness
Morass,quagmire
Morbid,diseased
,ghoulish
Morgue,mortuary
Morning,daybreak
Mortise joint,dovetail
Motion,kneeling
,movement
Motivated,actuated
Motor vehicle,snowplow
Mount,bestride
Mounting,climbing
Mourned or grieved,lamented
Movable feast,passover
Muffler,silencer
Multiplex,manifold
Multiplication,doubling
,tripling
Murder,lynching
Music,medicine
,overture
Musical composition,serenade
Musical organization,ensemble
Musician,composer
,organist
Mute,unspoken
Mutely,silently
Mutual opposition,polarity
Mysterious,esoteric
Mystery,whodunit
Mythical,fabulous
Mythical monster,werewolf
Nagging,shrewish
Nail,pinpoint
Nakedness,openness
Name,diagnose
,misnomer
Narcissus,daffodil
Narrow-minded,dogmatic
Narrowing,tapering
Natural elevation,highland
,mountain
Natural object,covering
,radiator
Nautical,maritime
Navigation,piloting
Near,approach
Neat,tasteful
Needed,required
Needlework,knitting
Neighborhood,locality
,vicinity
Nematode,hookworm
Nervous,aflutter
,skittish
Nestled,snuggled
Net income,dividend
Neural structure,cerebrum
Neuralgia,sciatica
Neurotic,hysteric
New World oriole,bobolink
New wave,vanguard
Newcomer,freshman
,neophyte
Newsman,reporter
Next,adjacent
Nice,gracious
Nicety,justness
Nickname,cognomen
Niggardly,grudging
Noble,imposing
Noble metal,platinum
Noel,yuletide
Noise,creaking
,rattling
Noisy,clanging
,clanking
Nonchalantly,casually
Noncom,corporal
,sergeant
Nonexistent,vanished
Nonsense,cobblers
Normally,commonly
Not absolute,relative
Not acidic,alkaline
Not awkward,graceful
Not biological,adoptive
Not brotherly,sisterly
Not caudal,cephalic
Not continual,sporadic
Not contracted,expanded
Not depressing,cheerful
Not elated,dejected
Not foreign,domestic
Not freelance,salaried
Not general,specific
Not hostile,amicable
Not incoming,outgoing
Not invasive,confined
Not joint,separate
Not live,recorded
Not malodorous,fragrant
Not masculine,feminine
Not mental,physical
Not military,civilian
Not negative,positive
Not obligatory,optional
Not oblique,parallel
Not outgoing,incoming
Not positive,negative
Not precocious,retarded
Not rehabilitative,punitive
Not relative,absolute
Not rugged,delicate
Not scarce,abundant
Not single,multiple
Not stingy,generous
Not subordinate,dominant
Not superficial,profound
Not surface,overhead
Not synthetic,analytic
Not voluble,taciturn
Not wintry,autumnal
Not worthless,valuable
Not year-round,seasonal
Notable,luminary
Notched,serrated
Notice,obituary
Notional,fanciful
Notorious,infamous
Number,minority
Nurseryman,gardener
Objective,clinical
Obligated,beholden
,indebted
Oblique,ablative
,sideways
Observance,ceremony
,honoring
Observation,sighting
,watching
Observer,beholder
Obstinate,obdurate
,stubborn
Obstructed,occluded
Obstruction,blockage
,blocking
,stalling
Obtuseness,dullness
Obviously,patently
Occasion,juncture
Occasional,episodic
,periodic
Occupant,resident
Occupation,catering
Occupied,tenanted
Ocean,atlantic
Ocular,eyepiece
Offensive,nauseous
Official,diplomat
Officially,formally
Old maid,spinster
Old man,absinthe
Omission,deletion
,ellipsis
Omnipotent,almighty
Omnipresence,ubiquity
On trial,unproven
Once,formerly
Only,lonesome
Onset,oncoming
Open-air,alfresco
Opening,hatchway
Operative,surgical
Opposite,contrary
Opposition,contrast
Oppressor,switcher
,torturer
Order,instruct
,regulate
Ordered,arranged
Ordination,ordering
Organic compound,alkaloid
Organic process,blooming
,heredity
Organise,unionise
,unionize
Organiser,arranger
Organized crime,gangland
Oriented,directed
,homeward
Original,freehand
,germinal
Orthography,spelling
Ostentation,pedantry
Other,opposite
Out of bounds,sideline
Outbalance,outweigh
Outbreak,epidemic
Outer,external
Outline,synopsis
Output signal,printout
Outraged,incensed
Outside,exterior
,external
,outdoors
Outward,outbound
Oval,elliptic
Over-the-counter,unlisted
Overabundance,bellyful
Overeating,gluttony
Overestimate,overrate
Overhead railway,elevated
Overheating,meltdown
Overlooked,unmarked
Overreaching,vaulting
Overrun,overflow
Overwhelm,overcome
Oxidant,peroxide
Pace,footstep
Pachyderm,elephant
Pack together,compress
Package,software
Pagan,hedonist
Pain,smarting
,stinging
Pained,offended
Painful,agonised
,agonized
Pains,striving
Paired,opposite
Pancake,flapjack
,tortilla
Pander,procurer
Pants,bloomers
Paper,confetti
Papers,document
Parachutist,skydiver
Parallel,analogue
,latitude
Parental,maternal
,paternal
Pariah,castaway
Parity,evenness
Parrot,cockatoo
,parakeet
Parson,minister
Partial,overtone
Particular,especial
,peculiar
Partition,bulkhead
Partridge,bobwhite
Parturition,birthing
,hatching
Party,litigant
Pass,overhaul
,overtake
Passageway,corridor
Passbook,bankbook
Passenger,stowaway
Passenger train,commuter
Passing or,sublimed
Passionless,platonic
Passive,peaceful
Past,historic
Pasta,dumpling
Paternal,fatherly
Pathetic,pitiable
Pathology,adhesion
Pathway,footpath
Pattern,practice
Patterned,blotched
,freckled
,streaked
Pauper,derelict
Pause,blackout
,halftime
,hesitate
Pavement,sidewalk
Paving,blacktop
,concrete
,pavement
Pay out,disburse
Payment,pittance
Peacemaker,pacifier
Peak,meridian
,pinnacle
Pecuniary,monetary
Pedagogue,educator
Pedant,bookworm
Pedestrian,passerby
,stroller
Peer,townsman
Pelt,bearskin
Penetration,invasion
People who lived,ancients
Percussion,drumming
Perennial,repeated
Perfect,flawless
,optimise
,optimize
Performance,premiere
Period during,lifetime
Peripheral,marginal
Perkiness,buoyancy
Permission,passport
Perpendicular,vertical
Perseverance,tenacity
Persevering,diligent
Persistent,haunting
Personal appeal,charisma
Perspiration,sweating
Persuader,lobbyist
Pertinent,apposite
Perusal,studying
Perverse,depraved
Pervert,fracture
Pessimism,cynicism
Petrol,gasoline
Pharyngeal,guttural
Philanthropist,altruist
Philharmonic,symphony
Philosopher,moralist
Philosophical theory,idealism
Philosophy,doctrine
Photograph,hologram
,snapshot
Photography,scanning
Phylum,protozoa
Physical,forcible
Physical condition,asphyxia
,sedation
Physical phenomenon,pressure
Picker,selector
Picture,painting
Piece,assemble
,chessman
,snipping
Pierce,puncture
Pigeonholing,grouping
Pillar,mainstay
Pilot biscuit,hardtack
Pimento tree,allspice
Pinch,exigency
Pioneer,initiate
Piously,devoutly
Pipe,manifold
Piping,steaming
Piquant,engaging
Piranha,predator
Pitiless,ruthless
Place,identify
,localise
,localize
,position
Placed,situated
Placement,planting
Placental,anteater
Plain,apparent
Plaintive,mournful
Plan,schedule
Plane tree,sycamore
Plant,afforest
,biennial
,neophyte
,refinery
Plant scientist,botanist
Platform,scaffold
Play,gambling
,modulate
Player,musician
Playing,catching
,pitching
Pleasantly,cheerily
Pleasing,charming
Plight,quandary
Plodder,slowpoke
Plowed,ploughed
Plug,ballyhoo
Plundering,banditry
Point in time,deadline
Pointed,barreled
Poisonous,inedible
Policy,activism
Politeness,civility
,courtesy
Political theory,ideology
Politician,governor
Polyglot,linguist
Polygon,pentagon
Polymer,silicone
Poor,pathetic
Populate,neighbor
Populist,democrat
Porcupine,hedgehog
Portable computer,notebook
Portrayed,depicted
Position,attitude
,landmark
,legation
,locating
,location
Positioning,aligning
Positive,cocksure
Postscript,addendum
Posture,strength
Potentate,dictator
Potential,possible
Pouring from,sluicing
Power,disposal
,interest
Power unit,kilowatt
Powerful,coercive
,muscular
Powerfully,strongly
Practice,exercise
,heritage
,rehearse
,witching
Praise,eulogise
,eulogize
Praiseworthy,laudable
Prayer book,breviary
Preach,prophesy
Precarious,perilous
,unstable
Precede,antedate
Precedence,priority
Preceding,previous
Precipitation,rainfall
,snowfall
Predatory,ravening
Predict,prophesy
Preempt,displace
Preface,foreword
Preference,penchant
Preliminary,overture
Preparation,grooming
,homework
,planning
,readying
,training
Prepared,inclined
Prepuce,foreskin
Present,existing
,nowadays
Preserve,maintain
Preserved,retained
Preserves,conserve
President,chairman
Press,magazine
,wardrobe
Presumptuous,assuming
Pretence,feigning
Prettiness,cuteness
Prevent,preclude
Prevention,averting
Priesthood,ministry
Prince,archduke
Private road,driveway
Private school,seminary
Privation,starving
Privy,outhouse
Probably,credibly
Proceed,continue
Processed,prepared
Prodigious,colossal
Produce,laminate
Profaned,violated
Profit,earnings
Profits,winnings
Profligate,prodigal
Profusion,richness
Prognostication,prophecy
Program,debugger
,platform
,syllabus
Progress,leapfrog
Project,protrude
Projected,sticking
Projection,overhang
Promontory,headland
Prompt,motivate
,punctual
Promulgate,proclaim
Propel,catapult
Properly,decently
Proprietary,patented
Propulsion,shooting
,wheeling
Prospect,panorama
Prostration,collapse
Protagonist,antihero
Protect,immunise
,immunize
Protected,shielded
Protection,auspices
,security
Protective garment,coverall
Protein,antibody
Protestant,anglican
Proud,majestic
Proved,verified
Provider,supplier
Provision,issuance
Prowess,artistry
Psychological state,hypnosis
Psychosis,paranoia
Psychotic belief,delusion
Public,populace
Publicized,heralded
Puffy,bouffant
Puking,vomiting
Pulverise,demolish
Pulverised,powdered
Puncture,pricking
Punish,penalise
,penalize
Punk,kindling
Purchase,leverage
Pure,pristine
Pure mathematics,geometry
Purely,strictly
Purification,refining
Purpose,function
Put forward,nominate
Put to use,utilised
,utilized
Pyrotechnic,firework
Quadruple,fourfold
Quality of,waxiness
Quality of neatness,elegance
Quarter-circle,quadrant
Quartet,foursome
Quartz,amethyst
Questioning,doubting
Quick,promptly
Quickly,speedily
Quiet,serenity
,tranquil
Race,backwash
,campaign
Race murder,genocide
Raggedly,unevenly
Ragweed,ambrosia
Railway,monorail
Raise,levitate
Raised,brocaded
,embossed
Rally,mobilise
,mobilize
Range,straddle
Range in Northwest,cascades
Ranger,commando
Rank,eleventh
,fiftieth
,fortieth
,sixtieth
Ransomed,redeemed
Rant,claptrap
,harangue
Rapaciousness,voracity
Rapidity,celerity
Rapt,ecstatic
Rare,uncommon
Rash,reckless
Ratio,quotient
,turnover
Ravenously,hungrily
Razing,wrecking
Re-emerge,reappear
Re-experiencing,reliving
Reaction,response
Reader,lecturer
,reviewer
Readily,promptly
Reading,browsing
Real,existent
,tangible
Realisation,fruition
Rear,backside
Rearrangement,juggling
Rearward,backward
Reason,conclude
Reasonable,sensible
Reasonably,sensibly
Reassign,transfer
Rebel,maverick
Rebelliousness,defiance
Rebound,backlash
Rebuke,reproach
Recall,remember
Recapture,retaking
Receive,graduate
Recession,receding
Recipient,borrower
Reciprocally,mutually
Reckless,heedless
Reckoning,counting
Recognise,accredit
Recognised,accepted
Recognition,identity
Recoil,bouncing
Recommend,advocate
Recommendation,passport
Reconnoitering,scouting
Record,document
,register
Recreate,reinvent
Red-faced,blushing
Red-hot,sizzling
Redeemed,ransomed
Redolent,aromatic
,smelling
Refined,ladylike
,polished
Reflect,meditate
,ruminate
Reflected,mirrored
Reflex,sneezing
Reformer,crusader
,feminist
Refurbish,renovate
Refutation,rebuttal
Regard,consider
Regardless,careless
Regenerate,reformed
,renovate
Region rich,oilfield
Regional anatomy,topology
Registrar,recorder
Regression,fixation
Regular,frequent
,standard
Regulator,aperture
,governor
Rehearse,practise
Rejection,disfavor
Rejuvenation,greening
Relatively far,outlying
Religion,buddhism
,hinduism
,paganism
Religious person,buddhist
,penitent
Religious residence,cloister
Reload,recharge
Remarkable,singular
Remedy,acoustic
,antidote
Remnant,leftover
Remorseful,contrite
Remorseless,pitiless
Remote-controlled,unmanned
Removal,skimming
Renegade,deserter
Renewing,reviving
Renounce,abdicate
Renunciation,apostasy
Repair,patching
,recreate
Repairman,handyman
Repentant,penitent
Replace,supplant
Report,anecdote
,bulletin
Reporting,coverage
Representative,alderman
Request,petition
Reset,readjust
Resident,occupant
Residential district,suburbia
Resignedly,abjectly
Resistance,immunity
Resort,recourse
Resounding,resonant
Respite,breather
,reprieve
Response,reaction
Responsibility,province
Responsive,reactive
Restful,relaxing
Restrained,reticent
Restricting,limiting
Retailer,chandler
Retaliation,reprisal
Retardation,slowdown
Retire,withdraw
Retiree,emeritus
Retract,forswear
Retreat,hideaway
Retrieval,recovery
Return,backhand
,forehand
Revealing,telltale
Revenue enhancement,taxation
Reverie,daydream
Reverse,override
,overrule
Review,critique
Reviving,renewing
Revolt,uprising
Revolution,gyration
,rotation
Reword,rephrase
Rewriting,revising
Rhetorical,forensic
,poetical
Rich person,affluent
Rick,haystack
Ridicule,derision
Ridiculous,farcical
Riffle,rippling
Rifling,grooving
Right away,promptly
Ring,doughnut
,surround
Ringing,sonority
,vibrancy
Ripe,mellowed
Ripple,undulate
Rippled,crinkled
Rise,heighten
Rising,emerging
Risk,jeopardy
Rival,finalist
Road,causeway
,speedway
Roamer,wanderer
Roast,ridicule
Rock,calculus
Rock lobster,crayfish
Rodent,squirrel
Rolled into one,combined
Romantic,quixotic
Rood,crucifix
Roofer,thatcher
Root,ancestor
,solution
Rose bay,oleander
Rotated,revolved
Rough,textured
Round,circular
Round-arm,overhand
Roundabout,carousel
Roundworm,ringworm
Routine,everyday
Rudiment,alphabet
Ruff,trumping
Rugged,furrowed
Ruin,downfall
Ruinous,blasting
Rule,dominate
,dominion
,protocol
Ruling,reigning
Rum cocktail,daiquiri
Rummy,drunkard
Runaway,fugitive
Runner,smuggler
,sprinter
Ruse,artifice
Rustic,woodsman
Sacred,hallowed
Sacred text,prophets
,writings
Saddle horse,buckskin
Sadly,woefully
Safety,security
Sail,navigate
Saint,canonise
,canonize
,enshrine
Sake,interest
Salad,coleslaw
Salary,earnings
Sale,closeout
Salt,silicate
Saltwater fish,mackerel
Salutation,greeting
Salvage,scavenge
Sameness,equality
Sample,specimen
Sanctioned,approved
,ratified
Sanctity,holiness
Sander,smoother
Sanitary,hygienic
Sarcastic,sardonic
Sash,casement
Satisfactoriness,adequacy
Satisfied,quenched
Sauce,dressing
Savagely,brutally
Save,preserve
Scar,cicatrix
,pockmark
Scare,frighten
Scarf,kerchief
Scary,chilling
Scatter,strewing
Scenery,backdrop
Scented,perfumed
Scheme,strategy
Scholar,humanist
School,civilise
,civilize
School term,semester
Schoolbook,textbook
Science,agronomy
Scientist,linguist
Scope,confines
Scrabble,scribble
Scrap,fighting
Scratch,abrasion
,incision
Scratchy,abrasive
Script,alphabet
,dialogue
,libretto
,scenario
Scriptural,biblical
Scrub,scouring
Sea purse,undertow
Sealant,caulking
Search,foraging
,frisking
,scouring
Seashore,seacoast
Seating,ringside
Seaward,offshore
Second-rate,mediocre
Secret,mystical
,secluded
Sect,brethren
Section,division
Security guard,watchman
Security interest,mortgage
Sedation,drugging
Sediment,alluvium
Seeing,eyesight
Seeming,apparent
Segmentation,cleavage
Seizing,grasping
Self-destructive,suicidal
Self-important,arrogant
Self-praise,boasting
Selflessness,altruism
Semblance,illusion
,likeness
Send,redirect
,televise
Send off,dispatch
Sense,gumption
Sensing,smelling
Sensitivity,feelings
Sensor,detector
Separate,classify
,polarise
,polarize
Separation,interval
Sepia,mahogany
Septic,infected
Series,biweekly
,sequence
,stations
Serious,sobering
Serve,subpoena
Session,tutorial
Setting,showcase
Settle,ensconce
,finalise
,finalize
Settler,colonist
Sewed,stitched
Sewing stitch,quilting
Shackled,fettered
Shade,subtlety
Shadow,darkness
Shaky,unsteady
Shambles,butchery
Shame,disgrace
,dishonor
Shamefaced,sheepish
Shaped or worked,hammered
Shaping,defining
Shard,fragment
Sharpness,keenness
Sharpshooter,marksman
Shattering,smashing
Sheet,membrane
Shell,carapace
,shrapnel
,vanquish
Shenanigan,mischief
Shifting,variable
Shirking,slacking
Shocked,appalled
Shoe,moccasin
Shoe polish,blacking
Shoe repairing,cobbling
Shop,cleaners
,frequent
Short,unawares
Shot,blastoff
,guessing
Shouting,cheering
Shove,jostling
Show,indicate
Shrewdly,astutely
Shriveled,shrunken
,withered
Shrub,barberry
,camellia
,gardenia
Sick,autistic
Sick headache,migraine
Sick person,anorexic
,diabetic
,sufferer
Silver,eloquent
Similarity,likeness
Similarly,likewise
Simulation,pretense
Sing,madrigal
Singer,baritone
,caroller
,vocalist
Singing,caroling
,crooning
,yodeling
Single-minded,resolved
Single-reed woodwind,clarinet
Sink,cesspool
,submerge
Sinner,evildoer
Site,premises
Situation in,crowding
Six-gun,revolver
Sketch,vignette
Skill,literacy
Skilled worker,armourer
,engraver
Skin,scramble
Skin-diver,aquanaut
Skip,omission
Skulduggery,trickery
Skulk,malinger
Skullcap,yarmulke
Slacking,shirking
Slap,smacking
Slash,convulse
Slaughter,massacre
Slave,bondsman
Sled,toboggan
Sleep disorder,insomnia
Slenderness,thinness
Slickness,glibness
Slightly,somewhat
Sling,catapult
Slippery,nonstick
Slithering,slipping
Sliver,splinter
Slope,gradient
,hillside
Sloppy,slapdash
,slipshod
Slough,gangrene
Sloughing,shedding
Slow,tiresome
Smartly,cleverly
Smile,grinning
Smitten,enamored
Smother,surround
Snack food,sandwich
Snap,cracking
Sneak,stealthy
Snide,sneering
Snobbish,clannish
,cliquish
Snorkel,breather
Snowstorm,blizzard
Soaking,dripping
Soberness,sobriety
Social,friendly
Social activity,mingling
Soft,diffused
Soiling,dirtying
Solid,cylinder
,unbroken
Soluble,solvable
Some,whatever
Somewhat,slightly
Sonata,symphony
Soonest,earliest
Soporific,hypnotic
Sorcery,satanism
Sordidness,baseness
Soul,somebody
Sound,footstep
,knocking
,reasoned
,vocalize
,whirring
Sound made,clucking
Sound reproduction,playback
Soundness,firmness
Space,infinite
Spacing,distance
,openness
Spar,bowsprit
Spattering,splatter
,splutter
Speaker,dictator
Specify,quantify
,redefine
Specious,spurious
Spectacles,bifocals
Spectacular,dramatic
Spectator,onlooker
Speech communication,language
Speech production,speaking
Speed,hurrying
,velocity
Spent,fatigued
Spherical,globular
Spirited,bouncing
Spiritual,spectral
Splintering,chipping
Spoilt,blighted
Sport,mutation
,sledding
Spotting,catching
,staining
Spouse,bigamist
Spout,gargoyle
Spouting,spurting
Sprawling,rambling
Spray,atomiser
,atomizer
Spring,fountain
Spur,prodding
Spurious,specious
Spurting,spouting
Squeaking,screechy
Squirrel,chipmunk
Stabbing,wounding
Stable,balanced
Stadium,ballpark
,bullring
Staff,flagpole
Stage-struck,affected
Stagger,flounder
Stagnation,doldrums
Staining,spotting
Stalwart,loyalist
Standard,baseline
,received
Standing,prestige
Stanza,quatrain
Star,asterisk
Star-shaped,asteroid
Start,commence
,initiate
Starter,newcomer
Starved,famished
,ravenous
State of,busyness
,inaction
Stated,declared
Statuette,figurine
Statute,codified
Steal,shoplift
Stealing,thieving
Steam organ,calliope
Steep,marinate
Steeple,pinnacle
Steering,guidance
Sterling,greatest
Sternly,severely
Stick,bewilder
Stick-on,adhesive
Still hunt,stalking
Stimulate,energize
Stock,timeworn
Stolidity,stoicism
Stone,monolith
Store,mothball
Storm-tossed,buffeted
Straight,directly
Strained,laboured
Strainer,colander
Strand,filament
Stray,isolated
Stretch,elongate
,reaching
Strict,rigorous
Striking,dramatic
String of words,sentence
Strive,endeavor
Stroke,accident
,apoplexy
Study,consider
Studying,perusing
Stuff,material
,sundries
Stuffing,dressing
Suave,debonair
Submarine,undersea
Submission,meekness
Submit,relegate
Subordinate,outclass
Subscript,inferior
Subsiding,settling
Substance,allergen
Substitute,truncate
Subterranean,ulterior
Success,achiever
Succession,sequence
Sucker,lollipop
Sudden,emergent
Suffering,distress
Sufficiency,adequacy
Suit,courting
Sulky,sluggish
Sum of money,coverage
Summary,overview
,succinct
Sunken,recessed
Sunlight,sunshine
Sunscreen,sunblock
Sunshine,sunlight
Superannuated,outdated
Superintendent,overseer
Superiority,fineness
Supplier,provider
,purveyor
Supply,subtitle
Support,abutment
,advocacy
,backrest
,baluster
,buttress
,underpin
Supportable,bearable
Supporter,believer
Supporting players,ensemble
Suppose,theorise
,theorize
Suppressed,silenced
Surf,breakers
Surface,aerofoil
Surfboard,windsurf
Surpass,outshine
,outweigh
Surprised,jiggered
,startled
Surrender,yielding
Surround,environs
Surveillance,stakeout
Susceptibility,capacity
Suspect,distrust
,mistrust
Suspension,abeyance
Swathe,wrapping
Sweat,perspire
Sweater,cardigan
,pullover
Sweet,cherubic
Sweet sand verbena,snowball
Swimmingly,smoothly
Swindler,chiseler
Symptom,clubbing
,coughing
,jaundice
,numbness
Synthetic,phosphor
Syrup,molasses
Tabby,brindled
Table,postpone
,tabulate
Table game,dominoes
Tableware,crockery
Tagged,labelled
Tailored,bespoken
Take out,estrange
Taking,fetching
Talk,dialogue
Tang,piquancy
Tangible,palpable
Tangle,dishevel
Tanner,sixpence
Tantalizing,inviting
Tapped,broached
Tarred-and-feathered,punished
Tartar,calculus
Tartness,acerbity
,sourness
Taste,mouthful
Tasting,savoring
Teaching method,pedagogy
Tear,lacerate
Technologist,engineer
Tediously,boringly
Teller,narrator
Temerity,audacity
Temperature,coldness
Tempting,alluring
,enticing
Tenaciously,doggedly
Tenanted,occupied
Tenderloin,undercut
Tenderness,soreness
Tepid,lukewarm
Terminate,conclude
Termination,abortion
,defusing
Terrestrial,overland
Territorial,regional
Territorial division,province
,township
Territory,district
Tester,examiner
Thankful,grateful
Theft,stealing
Thickly settled,populous
Think of,remember
Thinness,fineness
,fluidity
Thoracic,pectoral
Thorn,irritant
Thoroughbred,affirmed
Thought,thinking
Thrasher,thresher
Threaten,endanger
Threshold,doorstep
Thrombosis,coronary
Throttle,strangle
Throughout the world,globally
Throw,confound
,slinging
Tibia,shinbone
Tickling,tingling
Tidiness,neatness
Tight,clenched
,clinched
,hermetic
Tights,leotards
Tillage,farmland
Time of life,deathbed
,thirties
,twenties
Time period,festival
,lifespan
Timelessness,eternity
Timid,cautious
Tincture of opium,laudanum
Tissue layer,membrane
Titillation,tickling
Title-holder,champion
Toasting,browning
Toddler,yearling
Toilet,washroom
Toiletry,cosmetic
Token,keepsake
,souvenir
Toll road,turnpike
Tone,harmonic
,modulate
Tongue-lashing,scolding
Tonic,accented
Tooth,bicuspid
Toothed wheel,roulette
Top-heavy,unstable
Topping,meringue
Totality,entirety
Tote,carryall
Tough,baffling
,hooligan
,leathery
Toward the outside,outwards
Trachea,windpipe
Track event,hurdling
Tracking,trailing
Tract,outfield
Tractable,amenable
Trademark,hallmark
Trader,fishwife
Traffic,dealings
Traffic jam,gridlock
Tragedy,disaster
Trailing,tracking
Trainman,brakeman
Transaction,commerce
Transfer a file,download
Transgress,overstep
Transmission,channels
Transport,enthrall
,shipping
Transportation,ferrying
Transporter,conveyor
Trapped,cornered
Travel,crossing
,scramble
Traveler,absentee
,follower
Treachery,betrayal
Treated,hardened
,tempered
Tree-living,arboreal
Tremendous,enormous
Tricky,slippery
Trifling,dawdling
Trike,tricycle
Trilateral,triangle
Trim,tailored
Trimming,braiding
Trip,activate
Trope,metaphor
Troubadour,minstrel
Troublemaker,agitator
Trucker,teamster
True,rightful
Trust,reliance
Truth,accuracy
Truthfulness,veracity
Try out,audition
Tube,catheter
,silencer
Tuna,albacore
Tunnel,catacomb
Turbulence,upheaval
Turbulent,churning
Turnout,widening
Turtle,tortoise
Tweedy,homespun
Twenty-four hours,tomorrow
Two-year,biennial
Typewriter,portable
Tyrannise,domineer
US composer,sessions
US literary critic,trilling
Ugly,horrible
Ultimate,crowning
,eventual
Unafraid,fearless
Unaltered,timeless
Unambiguously,uniquely
Unassuming,retiring
Unbarred,unlocked
Unconnected,exploded
Unconscious,comatose
Unconventional,improper
Undefeated,unbeaten
Undergarment,camisole
Understand,perceive
Understanding,grasping
,sympathy
Understate,minimise
,minimize
Undertake,contract
Undeserving,unworthy
Undesirable,unwanted
Undo,unbutton
,unfasten
Unearned,honorary
Unearth,excavate
Uneasiness,disquiet
Uneconomical,wasteful
Unfairness,inequity
Unfit,subhuman
Unfortunate,homeless
,survivor
Unfriendly,scowling
Ungracious,churlish
Unhappy,lovesick
Unhesitating,resolute
Unify,federate
Uninformed,clueless
Union,marriage
United,cohesive
Unitedly,together
Unknown,nameless
,stranger
Unlawful,wrongful
Unlearned,ignorant
Unlikable,disliked
Unlimited,outright
Unmanageable,unwieldy
Unmarried,divorced
Unmarried man,bachelor
Unnatural,abnormal
,affected
Unnecessary,unneeded
Unobservant,unseeing
Unpatriotic,disloyal
Unpleasant person,anathema
Unquestioning,implicit
Unreal,illusory
Unsaddled,bareback
Unsafe,insecure
Unsatisfied,restless
Unshod,barefoot
Unsound,corroded
Unstable,volcanic
Unsteady,wobbling
Unsuccessful,abortive
Unsuspecting,trustful
,trusting
Unsympathetic,unkindly
Untidy,littered
,scraggly
Unwholesomeness,toxicity
Upbeat,cheerful
Upbraid,reproach
Upriver,upstream
Upset,disorder
,overturn
,upturned
Upside-down,inverted
Urgent,pressing
Urging,spurring
Useless,unusable
User,consumer
Utility,plumbing
Utmost,farthest
,furthest
Utterance,croaking
,growling
,laughter
Vacillation,swinging
Vagabond,rootless
Vagrant,vagabond
Value,appraise
,evaluate
Vapidity,tameness
Vaporization,clouding
Variable,shifting
Varying,variable
Vascular structure,placenta
Veering,swerving
Vehemence,emphasis
Vending,peddling
Vendor,marketer
Veneration,devotion
Venereal disease,syphilis
Verdure,greenery
Vermilion,cinnabar
Verse,limerick
Verve,vitality
Very large pot,cauldron
Vestment,chasuble
Veteran,seasoned
,warhorse
Vibrate,resonate
Victim,casualty
View,position
Vigor,dynamism
Vindictive,spiteful
,vengeful
Violated,profaned
Violence,ferocity
Virtuously,chastely
Visualised,pictured
Vital,critical
Vituperative,scathing
Voiceless,breathed
Volcanic glass,obsidian
Voltaic,galvanic
Volubly,chattily
Volume,loudness
Vote,election
,suffrage
Wading bird,flamingo
Waffle,hesitate
Wakeful,vigilant
Walk,marching
Wallet,billfold
Wandering,drifting
Wanted,precious
War machine,military
Warlike,militant
Warn,threaten
Warrant,sanction
Wash,ablution
Waste,emaciate
,languish
Wasted,skeletal
Wastewater,effluent
Watch,sentinel
Watchband,bracelet
Water,irrigate
Water Bearer,aquarius
Water sport,aquatics
,swimming
Water travel,yachting
Waterproof,raincoat
Watershed,landmark
Wave,brandish
Way station,stopover
Weaken,enervate
Weakening,dilution
Weapon,knuckles
Weaponry,armament
,hardware
Wear,clothing
Weather,elements
Wedding,nuptials
Wedged,impacted
Weekday,saturday
,thursday
Weight,dumbbell
Well-defined,chiseled
Wetness,humidity
,moisture
Wheeled vehicle,unicycle
Whisper,rustling
White,blanched
White clover,shamrock
White-collar,clerical
Wholesale,sweeping
Wickedness,ugliness
Wide,spacious
Wild,barbaric
,baseless
Wild cinnamon,bayberry
Wild hyacinth,bluebell
Wilderness,frontier
Will,volition
Win over,convince
Wind,easterly
Window,porthole
,skylight
Windward,downwind
Wine,vermouth
Wing,offstage
Winged,pinioned
Wink,blinking
Winner,medalist
Wire,telegram
Wishful,aspiring
,desirous
With strained,intently
Withdraw,overdraw
Without regard,amorally
Wizard,sorcerer
Wolfram,tungsten
Womanly,matronly
Womb-to-tomb,lifelong
Wonderfully,superbly
Wood,chestnut
,mahogany
,sycamore
Wooded,forested
,timbered
Word game,anagrams
Word picture,portrait
Word square,acrostic
Wordbook,glossary
Wording,phrasing
,verbiage
Work,waitress
Work at,belabour
Work done,overtime
Work of art,warhorse
Worker,bleacher
,employee
Working,employed
Workout,exercise
Workplace,colliery
,gasworks
,shipyard
World,academia
Worn,tattered
Worsening,downturn
Worshiper,believer
Worthy,quotable
Wound,stigmata
Wounding,stabbing
Wrangle,haggling
Wrapper,negligee
Wrecker,saboteur
Wriggling,writhing
Wrinkle,lifeline
Writer,coauthor
,compiler
,lyricist
,novelist
Written,scripted
Written agreement,contract
Written record,registry
Wrong,aggrieve
,untimely
Wrongdoer,offender
Wroth,wrathful
Yearly,annually
Yelling,shouting
Yellow pitcher plant,trumpets
Yellow turnip,rutabaga
Yoke,coupling
Young,immature
,untested
,youthful
Youth subculture,beatniks
Zany,clownish
Zealot,partisan
Zircon,hyacinth
Abandoned infant,foundling
Abandonment,defection
,desertion
Abash,embarrass
Abbreviated,truncated
Abductor,kidnapper
Abhor,abominate
Ablation,vasectomy
Able,competent
Abnormal,anomalous
,unnatural
Abnormality,inversion
Aboard,alongside
Abode,residence
About,virtually
Abrasion,attrition
Abrasive,sandpaper
Abrasiveness,harshness
Abruptness,steepness
Absolute,arbitrary
,downright
Absolutely,perfectly
Absorbed,engrossed
Abstruseness,obscurity
Absurdity,silliness
Abundance,plenitude
Abundantly,copiously
,profusely
Abuse,contumely
Academic,scholarly
Academic degree,doctorate
Academician,professor
Accede,acquiesce
Accent,emphasize
Acceptably,tolerably
Accessible,available
Accession,assenting
Accessory,ancillary
,trimmings
Accommodate,reconcile
Accompanying,resultant
Accord,agreement
,harmonise
,harmonize
Account,chronicle
Accredit,recognise
Accumulation,accretion
Accumulator,collector
Accustomed,customary
Acid,vitriolic
Acknowledgment,handshake
Acoustic device,megaphone
Acoustics,phonetics
Acquisition,incurring
Acrimonious,resentful
Acrobat,aerialist
Acrobatic,gymnastic
Activating,actuating
Activities involved,retailing
Addition,accession
Address,impromptu
,inaugural
Adeptness,dexterity
Adequate,tolerable
Adipose tissue,cellulite
Adjunct,assistant
Adjust,acclimate
Adjustment,allowance
,shakedown
Administration,governing
Administrator,executive
Admirer,worshiper
Admonishing,reproving
Adopt,dramatise
,dramatize
Adoption,borrowing
Adorned,decorated
,feathered
,tasselled
Adornment,epaulette
,jewellery
Adult,personage
Adult male,gentleman
Adulthood,parentage
,womanhood
Advance,encourage
Advanced,civilized
Advantage,privilege
Advertise,publicise
,publicize
Adviser,counselor
Advocate,counselor
,proponent
,recommend
Affected,impressed
Affirmation,assertion
Affluent,tributary
Afraid,concerned
,horrified
Afterlife,hereafter
Agent,coagulant
,fungicide
Agglomerate,clustered
Aggressive,truculent
Aggressiveness,militancy
Aggressor,assailant
,assaulter
Agitate,electrify
Agitating,provoking
Agonising,harrowing
,torturing
Agony,suffering
Agreement,collusion
,consensus
,unanimity
Agriculture,husbandry
Aide,auxiliary
Ailment,complaint
Air out,ventilate
Airing,spreading
Alacrity,briskness
Album,scrapbook
Alchemy,chemistry
Alcohol,glycerine
Alertness,vigilance
Algorithmic,recursive
Alien,disaffect
,foreigner
Alienated,estranged
Aligning,orienting
Alignment,coalition
Alleviated,mitigated
Alliance,alignment
Allocate,apportion
Allocation,parceling
Allotment,rationing
Allow,vouchsafe
Alloy,admixture
Alone,unequaled
Alternate,surrogate
Amalgamate,coalesced
Amateur,unskilled
Amazed,astounded
,surprised
Ambiguous,equivocal
Ambition,emulation
Amenable,compliant
Ammunition,cartridge
Amok,possessed
Among the people,popularly
Amorphous,shapeless
Ample,plentiful
Amusing,diverting
Analytic,isolating
Angelica,archangel
Angleworm,earthworm
Angry,unhealthy
Anguished,tormented
Angular distance,longitude
Animal,herbivore
Animal product,ambergris
Animal scientist,zoologist
Annealing,tempering
Anniversary,centenary
Announcement,programme
Annoyed,irritated
Annoying,pestering
Antiaircraft,defensive
Antibody,antitoxin
Antic,fantastic
Apartment,penthouse
Appalling,dismaying
Apparatus,generator
,sequencer
,telegraph
Apparently,evidently
,obviously
,seemingly
Appeasing,placating
Appetizer,antipasto
Application,anointing
Apply,implement
Appointive,nominated
Apposite,pertinent
Appropriate,befitting
Appropriateness,rightness
Approving,favorable
Aquamarine,turquoise
Arbitrate,intercede
Arcade,colonnade
Archaic,primitive
Arduous,straining
Area,anchorage
,courtyard
,enclosure
,shrubbery
,territory
,waistline
Arguable,plausible
Argument,parameter
,statement
Argumentation,casuistry
Arise,originate
Arming,equipping
Army unit,battalion
Aroma,fragrance
Arousal,inflaming
Arouse,infatuate
,stimulate
Arranged,organized
Arranger,organiser
,organizer
Arthropod,centipede
Arthropod genus,anopheles
Article,breakable
,escalator
Articulate,pronounce
Artificial,contrived
,inorganic
Artificial lake,reservoir
Artisan,craftsman
Artistic,aesthetic
Artistry,taxidermy
Ascetic,abstainer
Asceticism,austerity
Asked for,requested
Asperity,sternness
Asphyxiate,suffocate
Assailant,aggressor
Assemblage,gathering
Assemble,configure
Assembly,convening
,gathering
Assertion,testimony
Assessment,appraisal
Asset,advantage
Assign,attribute
Assignable,alienable
Assimilating,absorbent
Assistant,secretary
Associate,affiliate
,bedfellow
,companion
Assumed,pretended
Assure,guarantee
Assured,confident
Astonishment,amazement
Astronaut,cosmonaut
Astrophysics,cosmogony
Asylum,sanctuary
At a loss,perplexed
At or near,amidships
At the beginning,initially
Athlete,sportsman
Athletic,acrobatic
Athletic contest,decathlon
Atom,corpuscle
Atrocious,monstrous
Atrocity,barbarity
Attach to,accompany
Attached,connected
Attachment,adherence
Attack,cannonade
,hysterics
,occlusion
Attempt,undertake
Attempting to,defending
Attendant,lifeguard
,lifesaver
Attention-getting,appealing
Attire,hairpiece
Attraction,magnetism
Attributable,traceable
Audience,interview
August,venerable
Author,generator
Authority,assurance
Authorized,empowered
Auto,ambulance
,hatchback
,limousine
Automatic,reflexive
Avenue,boulevard
Aversion,antipathy
Avowed,professed
Aware,cognisant
,cognizant
Awareness,sentience
Bacchanal,carousing
Back,posterior
Backing,patronage
Backpack,haversack
Backward,retracted
Backwoods,boondocks
Bad blood,animosity
Badger,beleaguer
Badger dog,dachshund
Badly,naughtily
Balance,remainder
Bald,barefaced
Ball,cotillion
,promenade
Ballet position,arabesque
Bandy,bowlegged
Banging,battering
,walloping
Banish,ostracise
,ostracize
Banishment,ostracism
Banister,balusters
Bank,riverside
Bankrupt,insolvent
Bantering,facetious
Bar chart,histogram
Bare,publicize
Barge,houseboat
Baring,stripping
Barman,bartender
Barred,blockaded
Barren,wasteland
Barrier,roadblock
Barring,blackball
Barroom,speakeasy
Basic,canonical
Basics,rudiments
Battle royal,scrimmage
Beady-eyed,malicious
Bearded,whiskered
Beat,overreach
,pulsation
Beautiful,ravishing
Beefy,strapping
Befogged,befuddled
Beginning,threshold
Behavior,demeanour
Behind,posterior
Belfry,campanile
Believed likely,suspected
Believer,worshiper
Belittle,disparage
Belittling,slighting
Bellow,hollering
Belong to,appertain
Belonging to,nocturnal
Bench,judiciary
Bend,replicate
Beneficiary,pensioner
Bereaved,sorrowing
Beseeching,imploring
Bespoken,betrothed
Bestially,brutishly
Better,advisable
Better off,fortunate
Beverage,drinkable
Bewitch,magnetise
,magnetize
,mesmerise
,mesmerize
Bias,prejudice
Bicycle,backpedal
Bidding,dictation
Bill,broadside
,greenback
Binding,bandaging
Biological time,gestation
Bird,raspberry
Birth,parentage
Birthrate,fertility
Birthright,patrimony
Bit by bit,gradually
Bit-by-bit,piecemeal
Bite,collation
Bizarre,eccentric
Black,sarcastic
,undiluted
Blame,goddamned
Bland,tasteless
Blandishment,wheedling
Blare,cacophony
Blasphemy,sacrilege
Blatant,clamorous
Bleeding,nosebleed
Blemish,birthmark
,blackhead
,disfigure
Blend,commingle
Blessed,beatified
Blessedness,beatitude
Blessing,approving
Blizzard,snowstorm
Block,briquette
Blond,redheaded
Blossoming,flowering
Bluntly,brusquely
Board,aquaplane
Bodily,corporeal
Bodily property,dominance
Body,personify
Body part,horseback
Body waste,excrement
Boiling,simmering
Bondage,servitude
Bonding,soldering
Bones,castanets
Book,hardcover
,scripture
Border,perimeter
Boringly,tediously
Botanical garden,arboretum
Bottom,freighter
,penetrate
,underside
Bounded,delimited
Bounty,amplitude
Bouquet,sweetness
Bowel,intestine
Brace,suspender
Brainy,brilliant
Branch,outgrowth
Branched,bifurcate
Branching,diverging
Brandy,applejack
Brave,audacious
,dauntless
Breach,severance
Break down,decompose
Break up,interrupt
Breakdown,resolving
Breathed,inaudible
Breeches,buckskins
Breeding,gentility
Brevity,briefness
Bridgehead,beachhead
Briefly,concisely
Bright,burnished
,promising
Brine,saltwater
Bring,institute
Bring in,immigrate
,insinuate
Brittleness,crispness
Broadcast,circulate
Broadside,philippic
Bronzed,suntanned
Brooder,incubator
Brooding,pondering
Brotherly,fraternal
Bruise,contusion
Brush,encounter
Brutality,barbarism
Brutally,viciously
Bubbly,champagne
Bugbear,hobgoblin
Build,construct
Building,bathhouse
,clubhouse
Building block,headstone
Built-in,intrinsic
Bulbous plant,amaryllis
Bungler,blunderer
Burgher,bourgeois
Burial,interment
Burial chamber,mausoleum
,sepulcher
,sepulchre
Burlap bag,gunnysack
Burn,cauterise
,cauterize
Burner,blowtorch
Burst,explosion
Bush,chaparral
Business,occasions
,processor
Business activity,operation
Business enterprise,packaging
Butcher,slaughter
Butt,cigarette
Buyer,purchaser
Cabaret,nightclub
Calculation,computing
,reckoning
Calibrated,graduated
Call,telephone
Callous,thickened
Calm,composure
Campaigner,candidate
Campaigning,candidacy
Can-do,dynamical
Cancer,carcinoma
,leukaemia
Candor,frankness
Cankerous,ulcerated
Canonised,glorified
Cantankerous,crotchety
Canvas,tarpaulin
Canvasser,solicitor
Capacitance,condenser
Capital,uppercase
Capital punishment,executing
,execution
Capitalist,bourgeois
,financier
,profiteer
Capricious,whimsical
Capture,abduction
Cardinal,seventeen
Care,attention
Careful,provident
,unhurried
Caretaker,concierge
Carpet,broadloom
Carriage,buckboard
Carriage dog,dalmatian
Carry,piggyback
,transport
Cartridge belt,bandoleer
Carving,sculpture
Case,portfolio
Case in point,precedent
Catapult,slingshot
Catch,captivate
Catching,detection
Cathartic,releasing
Caustic,corrosive
Cautiously,carefully
,guardedly
Cavity,quicksand
,ventricle
Cease,terminate
Celebration,festivity
Cemetery,graveyard
Censure,exclusion
,reprimand
Center,midstream
,substance
Centrifuge,separator
Ceramic ware,porcelain
Ceremony,formality
,pageantry
Certified,qualified
Chalcedony,carnelian
Challenging,ambitious
Champion,sensation
,superstar
Chance,encounter
Change of color,darkening
,whitening
Change of life,menopause
Change of location,spreading
Changeless,immutable
Characterisation,depiction
Characteristic of,demagogic
Characterization,portrayal
Charmed,delighted
,entranced
Chatty,garrulous
,talkative
Check,deterrent
,hindrance
,proofread
Checked,chequered
Cheek,impudence
Chemical,pesticide
Chemical agent,scavenger
Chemical element,plutonium
Chemical process,digestion
,mechanism
,synthesis
Chemical reaction,oxidation
Chequebook,checkbook
Chequered,checkered
Chew,masticate
Child,youngster
Childish,infantile
Chill,shivering
Chirpily,buoyantly
Chivalrously,gallantly
Choice,selection
Chromatic,yellowish
Chunk,collocate
Church,cathedral
Cilantro,coriander
Cinematographer,cameraman
Cinnabar,vermilion
Clairvoyant,prophetic
Clap,gonorrhea
Clarify,elucidate
Clarity,clearness
Clasp,embracing
Clean,disinfect
Cleaning lady,charwoman
Clear,authorize
,cloudless
,exonerate
Cleft,dissected
Clever,ingenious
Cleverness,ingenuity
Cliff,precipice
Climax,culminate
Cloaked,disguised
Clogging,hindering
Close,secretive
Closed,shuttered
,squinting
,stoppered
Clot,coagulate
Cloth covering,blindfold
Clothed,uniformed
Clothing,accessory
Clove pink,carnation
Clutch,freewheel
Coarseness,vulgarity
Coastal plain,tidewater
Coat,resurface
Coating,finishing
,veneering
Cocky,assertive
Cocoa,chocolate
Coefficient,weighting
Coerce,steamroll
,terrorise
,terrorize
Cognitive process,believing
Cognitive state,certainty
Coif,hairstyle
Coin,medallion
Collaborate,cooperate
Collector,archivist
Collegian,undergrad
Collusive,conniving
Color,semblance
,vividness
Column,editorial
Combatant,gladiator
Combative,bellicose
Combine,commingle
Combustible,flammable
Come in,interject
Comedy,melodrama
,slapstick
Comforting,consoling
Comforts,amenities
Coming into court,appearing
Commendable,admirably
Comment,wisecrack
Commerce,exporting
,importing
Common garden herb,spearmint
Commonplace,platitude
Commonwealth,democracy
Communicative,anecdotal
,nonverbal
Communicator,announcer
,presenter
,publicist
Commutable,alterable
Commute,transpose
Compass point,northeast
,southeast
,southwest
Competition,contender
Complainant,plaintiff
Complete,concluded
Complex,intricate
Compound,antiknock
,intensify
Compounding,combining
Comprehension,inclusion
Comprehensive,inclusive
,statewide
Compression,squeezing
Compulsion,obsession
Compulsory,mandatory
Compute,calculate
Computer operation,retrieval
Concealed,incognito
,invisible
Conceit,posturing
Concentrated,saturated
Concession,franchise
Concoction,mincemeat
Concubine,courtesan
Condemn,excoriate
Condenser,capacitor
Conduct,behaviour
Conductor,electrode
Conference,symposium
Confident,convinced
,reassured
Confined,snowbound
Confirming,verifying
Confiscate,forfeited
Confuse,disorient
Confused,illogical
,scattered
Conjugal,connubial
Connection,coherence
,relevance
,relevancy
Connivance,collusion
Conniving,collusive
Conscientiousness,diligence
Consciousness,awareness
Consecrate,dedicated
Consequence,corollary
Conservative,hardliner
Conserve,marmalade
,preserves
Consignment,committal
Consistency,viscosity
Consisting of,climactic
Consonant,agreeable
Constancy,stability
Constant,ceaseless
,incessant
,invariant
,parameter
,unvarying
Constipation,deadening
Constitution,structure
Construct,fabricate
Construe,interpret
Consummate,masterful
Consummated,fulfilled
Contact,collision
,impinging
,placement
Contact action,catalysis
Container,dispenser
,flowerpot
Contemptuous,insulting
Contend,postulate
Contented,satisfied
Contentious,combative
Contestant,dissenter
,dissident
,protester
,qualifier
Contiguous,immediate
Continual,recurring
Contract,constrict
Contributing,conducive
Control,dominance
,preoccupy
,regulator
,restraint
Controlled,harnessed
Controversial,polemical
Convenience,appliance
Conventional,customary
,schematic
Conversation,crossfire
,gossiping
Convert,fossilise
,fossilize
Conveyance,imparting
,transport
Convinced,confident
Convulsive,spasmodic
Cool,nerveless
Cooperative,concerted
Copy,facsimile
,imitation
,replicate
Cord,bowstring
Corner,recession
Corporate,incarnate
Corporate executive,president
Correct,castigate
Correctable,amendable
Corrected,rectified
Correction,amendment
Correspond,represent
Correspondence,agreement
Correspondent,analogous
Corrupt,misdirect
Corruptible,dishonest
Corrupting,degrading
,seductive
Corruption,depravity
Cosmonaut,astronaut
Cosmopolitan,travelled
Council chamber,boardroom
Counter,rejoinder
,sideboard
Counterpane,bedspread
Country,australia
Country music,bluegrass
Coupling,servicing
Courage,fortitude
Courier,messenger
Course,naturally
,racetrack
Court game,badminton
Courtesan,concubine
Cover,encompass
,indemnify
,wallpaper
Coverage,reporting
Covered,blanketed
,overgrown
Cowboy,cattleman
Cracked,roughened
Crackpot,fruitcake
,screwball
Cranky,irritable
Creaky,arthritic
,woebegone
Creation,existence
,macrocosm
Creator,developer
Credit,quotation
,reference
Creed,testament
Creep,pussyfoot
Crescent roll,croissant
Criminal,racketeer
Cringing,groveling
Crippling,disabling
Critic,panellist
Crooner,balladeer
Cross,frustrate
,intersect
Crotch,genitalia
Crucial,essential
Crude,petroleum
,primitive
Crudely,artlessly
Crying,sniveling
Crystal,snowflake
Cured,recovered
Curing,hardening
Curio,showpiece
Curriculum,programme
Curse,blaspheme
Custodian,caretaker
Custody,detention
Custom,tradition
Cutaneous sensation,itchiness
Cutely,cunningly
Cuticle,epidermis
Cyclone,hurricane
Dabbled,spattered
Dangerous,breakneck
Danseuse,ballerina
Dark,benighted
,blackness
,glowering
,nighttime
Darning needle,dragonfly
Datum,statistic
Dawdler,straggler
Daytime,afternoon
Dead,bloodless
Deadlock,stalemate
Dealer,bargainer
Dealership,franchise
Dealings,relations
Dear,heartfelt
Death,martyrdom
Death rate,mortality
Debased,corrupted
Debility,infirmity
Debt,principal
Decade,seventies
Decapitation,beheading
Deceit,deception
Decentralized,localised
Decide,orientate
Declaration,assertion
,manifesto
Declarative,asserting
Declare,formalise
,formalize
Declension,worsening
Decorate,embroider
Decoration,adornment
Decrease,depletion
,lessening
,reduction
,shrinkage
,shrinking
Decreased,minimized
Deduction,synthesis
Deepen,intensify
Defamatory,libellous
Defeat,whitewash
Defender,chaperone
,protector
Deficit,shortfall
Defilement,pollution
Define,delineate
Definitely,decidedly
Definitive,classical
Deformed,distorted
Defraud,victimize
Deft,dexterous
Defy,withstand
Degeneration,decadence
Degradation,abasement
Degree,intensity
Delay,extension
,lingering
Delectation,enjoyment
Deleterious,injurious
Deliberately,advisedly
,purposely
Delicacy,diplomacy
,fragility
Delicate,sensitive
Delight,amusement
Delightful,delicious
Delimit,demarcate
Delineated,described
Deliver,extradite
,surrender
Demand,insisting
,ultimatum
Demeanor,propriety
Demobilization,disarming
Demolish,pulverise
Demonstrate,establish
Denationalize,privatise
,privatize
Denominate,designate
Dental medicine,dentistry
Denunciation,damnation
Dependence,addiction
Dependent,parasitic
Depicted,portrayed
Depository,repertory
Depressing,cheerless
Depression,dejection
Derived function,curvature
Descendants,posterity
Descending,drizzling
Desecration,blasphemy
Desegregate,integrate
Deserted,abandoned
Desiccate,dehydrate
Design,blueprint
,intention
,invention
Designation,diagnosis
Designed,fashioned
Designer,architect
,decorator
Desirous,nostalgic
Desolation,bleakness
Despair,pessimism
Despairing,desperate
Destroy,vandalise
,vandalize
Destroyed,shattered
Destruction,holocaust
Detailed,elaborate
Deterioration,corrosion
Determine,ascertain
Detonation,explosion
Detrimentally,harmfully
Devastating,withering
Develop,formulate
,modernise
Development,deepening
,evolution
Deviation,diversion
Devoted,dedicated
Difference,departure
,deviation
Different,disparate
,divergent
Differently,otherwise
Diffidence,hesitancy
Diffusion,dispersal
Digital computer,mainframe
Dimension,thickness
Dining-hall,refectory
Diocese,bishopric
Diplomatic building,consulate
Direction,centering
,northwest
Directly,forthwith
,instantly
Directness,immediacy
Director,conductor
Dirty,illegible
Disabling,crippling
Disappearance,vanishing
Disapprove,deprecate
Disarray,confusion
Disaster,cataclysm
Disbelieving,skeptical
Discharge,expelling
Discipline,bailiwick
Disclaimer,disavowal
Disconcerting,upsetting
Discontinuous,disrupted
Discount,disregard
Discredit,disrepute
Discredited,disgraced
Discriminate,segregate
Discriminating,selective
Disentangle,extricate
Dish,casserole
,enchilada
Disinfect,sterilise
,sterilize
Disinfectant,germicide
Dislike,disfavour
Dislocation,breakdown
Dismaying,appalling
Disorder,confusion
Disorganized,scrambled
Disoriented,alienated
Disown,repudiate
Display,spectacle
Dispute,challenge
Disregarded,forgotten
Disrepute,discredit
Disrespect,blasphemy
Disruption,commotion
Disruptive,turbulent
Dissemination,diffusion
Dissident,heretical
Dissociative,divisible
Distance,aloofness
Distinguish,demarcate
,recognize
Distorted,malformed
,misshapen
Distress,suffering
Distressingly,painfully
Distributed,dispensed
,scattered
Distribution,assigning
Distributive,diffusing
District,territory
Disturb,interrupt
Disturbing,troubling
,worrisome
Diverge,bifurcate
Divergent,radiating
Diversely,variously
Divide,paragraph
,watershed
Divided,bicameral
,sectioned
,segmented
Dividend,numerator
Divider,partition
Divine,churchman
Divisible,separable
Division,bisection
Do-or-die,desperate
Doctor,allergist
,physician
Doctrine,formalism
,imitation
Document,copyright
Dodging,avoidance
Domestic,municipal
Dominance,ascendant
,authority
Dominant,prevalent
Dominated,henpecked
Domination,supremacy
Donor,conferrer
Door,threshold
Dosshouse,flophouse
Double,duplicate
Down,depressed
Down-to-earth,realistic
Downy,pubescent
Draftee,conscript
Dramatise,embellish
,embroider
Draped,curtained
Draughtsman,draftsman
Draw,unsheathe
Draw in,introvert
Drawing pin,thumbtack
Drawn or written,pencilled
Dream,nightmare
Drench,bedraggle
Dress,strapless
Dressed,appareled
Drift,freewheel
Drive around,chauffeur
Driven,motivated
Driver,chauffeur
Drudging,labouring
Drug,botanical
Drunk,inebriate
Drunken reveler,bacchanal
Dry run,rehearsal
Duality,dichotomy
Ductile,malleable
Dullness,bluntness
Dumb show,pantomime
Dumbfounded,stupefied
Dumbness,denseness
Dunce,blockhead
Dusk,nightfall
Duster,sandstorm
Duty-bound,obligated
Eagerly,thirstily
Eagerness,readiness
Earnestly,seriously
Earpiece,headphone
Earth science,geography
Earthworm,angleworm
Easy,leisurely
Ebullient,exuberant
Economic,efficient
Economic condition,recession
Ecstatic,rapturous
Edify,enlighten
Educate,socialise
,socialize
Education,mastering
Effective,efficient
,impelling
Efficacious,effective
,effectual
Efficient,effective
Effort,straining
Egalitarian,classless
Egotistically,selfishly
Egress,surfacing
Elaborate,luxuriant
Elaboration,intricacy
Elation,lightness
Elected official,selectman
Electrical device,rectifier
Electrifying,thrilling
Electronic equipment,amplifier
,circuitry
,telephone
Eliminate,eradicate
Elimination,excreting
,excretion
Emancipated,liberated
Embarrassed,chagrined
Embodied,corporate
Embody,personify
Embroiled,entangled
Emission,emanation
,radiation
Emphasis,vehemence
Emphasise,underline
Emphasizing,accenting
Employee,registrar
Employment,piecework
Empower,authorise
Emptiness,blankness
Enchanted,bewitched
Encouragement,fostering
Encumber,constrain
Encumbered,mortgaged
Endocrine gland,pituitary
Endowment,patrimony
Endurance,tolerance
Energy,radiation
Enervating,weakening
Engage,prosecute
Engagement,betrothal
Engineering,computing
Engorged,congested
Engraved,inscribed
Enigma,conundrum
Enlarged,magnified
Enlargement,expansion
Enlighten,irradiate
Enlist,conscript
Enlivening,animating
Ennobling,inspiring
Entail,implicate
Entangled,embroiled
Enterprise,endeavour
Entertainer,bombshell
,performer
Entertainment,amusement
,nightlife
Entrance,admission
,incursion
,irruption
Entry,launching
,unveiling
Entwine,interlace
Enumerable,countable
Enumeration,numbering
Envelopment,enclosing
,enclosure
Enviously,jealously
Envisioning,picturing
Equable,temperate
Equation,quadratic
Equine distemper,strangles
Equipment,satellite
Equipped,furnished
Equivocal,ambiguous
Eradicate,extirpate
Erectile,cavernous
Erosion,corroding
,deflation
Erratic,mercurial
Escalate,intensify
Escapade,adventure
Escort,bodyguard
Essential,necessary
,necessity
,requisite
Essentially,basically
Establish,institute
Establishment,formation
Estimable,admirable
Etching,engraving
Eternal,perpetual
,unceasing
Evaluator,appraiser
Even,justified
,symmetric
Evidence,testimony
Evil spirit,hobgoblin
Evocation,summoning
Exacerbate,aggravate
Exactly,precisely
Exactness,precision
Exaggerate,overstate
Exaggeration,hyperbole
Examination,comparing
Examine,catechize
Examiner,inspector
Example,exception
Exasperate,infuriate
Exasperating,maddening
Exceed,transcend
Excess,redundant
Excite,stimulate
Excited,activated
Exciting,glamorous
Exclusion,exception
,expulsion
Excruciating,agonising
,agonizing
Excuse,apologise
,apologize
Exemplar,pacemaker
Exercise,scrimmage
Exercise device,treadmill
Exhilarated,gladdened
Expand,elaborate
Expansion,extension
Expectation,foretaste
Expedient,carpetbag
Expedition,excursion
Experienced,practised
Expert,anatomist
,antiquary
,practiced
Explain,interpret
Explosive,gunpowder
Explosive device,detonator
Exponent,logarithm
Expose,unmasking
Exposed,uncovered
Expostulation,objection
Expressive style,verbosity
Extant,surviving
Extemporise,improvise
Extended,elongated
,prolonged
Externally,outwardly
Extinction,quenching
Extinguish,eliminate
Extortion,blackmail
Exuberant,ebullient
Exultant,rejoicing
Fabled,legendary
Fabric,gabardine
,towelling
Fabricated,fictional
Facetious,bantering
Facial hair,moustache
Facility,adeptness
,quickness
Factor,component
,parameter
Factory,sweatshop
Faeces,dejection
Fail,overreach
Fair,antitrust
Fair sex,womanhood
Fairness,blondness
Fake,pretender
Fall,declivity
Fallacious,deceitful
Fallacy,sophistry
Falls,waterfall
False,insincere
,simulated
Family,household
,syndicate
Family tree,genealogy
Famous person,celebrity
Fanciful,imaginary
Fancy,visualise
,visualize
Fantastic,grotesque
Fantasy world,fairyland
Farm animal,livestock
Farmer,beekeeper
Farsightedness,foresight
Fascinate,spellbind
Fascinated,enchanted
Fascinating,absorbing
Fast,causative
,dissolute
,scurrying
Fatherhood,paternity
Fatigue,eyestrain
,tiredness
,weariness
Faulty,defective
Favorite,preferred
Fear,reverence
Feeble,powerless
Feed,fertilise
,fertilize
Feel,recapture
Feeling,gratitude
,happiness
,sentiment
Felicity,happiness
Fell,barbarous
,roughshod
Fellow,boyfriend
Fellow traveler,companion
Fellow worker,colleague
Femur,thighbone
Ferment,agitation
Fertility,birthrate
Fiber,character
,ravelling
Fiddler,violinist
Fierce,cutthroat
,ferocious
Fighter,combatant
Figurine,statuette
Fill,lubricate
Film,celluloid
Filth,nastiness
Filtrate,percolate
Final judgment,acquittal
Finance,investing
Financial officer,treasurer
Find,determine
,discovery
Fingernail,thumbnail
Finished,fattening
Fired,dismissed
Firm,publisher
,steadfast
Firmware,microcode
First,beginning
,inaugural
First balcony,mezzanine
Fiscal,financial
Fit to fly,airworthy
Fitter,healthier
Fixer,methadone
Fixing,fastening
,neutering
Flake,eccentric
Flakiness,craziness
Flannel,washcloth
Flash,lightning
,twinkling
Flat,apartment
,prostrate
Flatfoot,patrolman
Flattery,adulation
Flavorer,sweetener
Flavoring,seasoning
Flawed,blemished
Fleece,sheepskin
Fleeting,momentary
Flexible,stretched
Flooded,inundated
Flow,transpire
Flower,columbine
,composite
Flowering,unfolding
Fluctuation,variation
Fluency,eloquence
Fluff,bagatelle
,frivolity
Foible,mannerism
Fold,corrugate
Folder,matchbook
Follower,flatterer
Folly,asininity
,stupidity
Food,leftovers
Foodstuff,colouring
Foolproof,unfailing
Footbridge,gangplank
Foothold,beachhead
Forbid,proscribe
Force,personnel
,repulsion
Forecast,prognosis
Forecaster,predictor
Foreground,highlight
Forerunner,precursor
Forever,eternally
Forfeit,sacrifice
Forgivable,excusable
Fork,branching
Formed,perfected
Former,erstwhile
Formidable,unnerving
Formless,amorphous
Fortification,fieldwork
Fortuitous,causeless
Forward,advancing
,headfirst
Found,establish
Foundation,grounding
Founder,coloniser
,colonizer
Four-footed,quadruped
Framework,honeycomb
,stretcher
Fraternal,brotherly
Fraudulence,duplicity
Free,footloose
Free burning,sustained
Freedom,exemption
Frequency,incidence
Frequent,patronise
Fresh,lactating
Freshness,crispness
Fretful,querulous
Frightened,terrified
Fringe,periphery
Frisky,kittenish
From or,distantly
Front-runner,favourite
Fruit tree,nectarine
Fruitfulness,fecundity
Frustration,thwarting
Full,nourished
Function,officiate
Funding,financing
Furnished,outfitted
Furnishing,carpeting
,trappings
Fuss,bickering
Futile,fruitless
Gabble,jabbering
Gaiety,merriment
Galore,abounding
Gambler,bookmaker
Game equipment,backboard
,horseshoe
Gangrenous,mortified
Gargle,mouthwash
Garment,loincloth
Garnet,carbuncle
Gaseous,vaporized
Gate,turnstile
Gathered,collected
Gathering,community
Gauche,graceless
Gender,sexuality
General,imprecise
,universal
Generously,liberally
Genetic,inherited
Genre,modernism
Geographic point,epicenter
,epicentre
,workplace
Geographical area,caribbean
,panhandle
Germination,sprouting
Gerontological,geriatric
Gestation,pregnancy
Getting,acquiring
Giddiness,dizziness
Gift,endowment
Gimmick,doohickey
Girdle,waistband
Give up,surrender
Giving,bounteous
,bountiful
Giving up,forsaking
Glare,limelight
,spotlight
Glide,snowboard
,surfboard
Global,spherical
,worldwide
Glorified,canonised
,canonized
Glow,fluoresce
Goat,capricorn
Godparent,godfather
,godmother
Going,departure
Golden,fortunate
Good,commodity
,estimable
,opportune
,righteous
Good-time,convivial
Gore,bloodshed
Gorge,esophagus
Governmental,political
Governor,regulator
Graduate,calibrate
Grain,granulate
Grammatical relation,inflexion
Grand,expansive
,fantastic
,important
,marvelous
,sumptuous
,wonderful
Graphic,pictorial
Grapple,wrestling
Grasp,apprehend
Gratifying,enjoyable
Gravestone,headstone
,tombstone
Gravity,solemnity
Great,expectant
Great ape,orangutan
Greatness,immensity
Greedy,devouring
Grief,heartache
Grievous,atrocious
Grilled,barbecued
Grind down,tyrannise
,tyrannize
Grip,fascinate
Grippe,influenza
Gristle,cartilage
Grocery,foodstuff
Gross,egregious
Ground beef,hamburger
Groundhog,woodchuck
Group action,attending
Growth,emergence
,increment
Grudging,unwilling
Guiding,directing
,directive
Guile,chicanery
Gust,sandblast
Gymnastic exercise,handstand
Gypsum,alabaster
Gypsy,itinerant
Habit-forming,addictive
Haggle,wrangling
Hall,dormitory
,vestibule
Hallmark,trademark
Hallucinating,delirious
Hand tool,pitchfork
Handbook,guidebook
Handicapped person,paralytic
Handling,treatment
,unloading
Hands,workforce
Hang in,persevere
Happiness,belonging
,rejoicing
Hard,difficult
,gruelling
,laborious
,punishing
Hard-to-please,demanding
Hardhearted,heartless
,unfeeling
Hardship,adversity
Hardware,scheduler
Harmfulness,virulence
Harmonious,congruent
,congruous
,symphonic
Harmonise,reconcile
Harmony,congruity
Hastily,hurriedly
Hat shop,millinery
Hate,despising
Haughtiness,arrogance
Head,forefront
,secretary
Headless,brainless
Headroom,clearance
Healer,therapist
Health professional,caregiver
Healthful,medicinal
Healthy,wholesome
Hearing,listening
Heart,affection
Hearth,fireplace
Heartily,cordially
Heat-generating,calorific
Heavenly,celestial
Heaviness,thickness
Heavy,lumbering
,ponderous
Hedge,windbreak
Hedgehog,porcupine
Helical,spiraling
Help,assistant
,bootstrap
Helpful,steadying
Helping,drumstick
Helpless,dependent
Hence,therefore
Henpecked,dominated
Herald,trumpeter
Herb,asparagus
,buckwheat
,buttercup
,chamomile
,chickweed
,cockscomb
,dandelion
,liquorice
,pineapple
Herd,overcrowd
Hereafter,afterlife
Hereditary,ancestral
Hermit,anchorite
Heroism,gallantry
Hesitation,faltering
Hidden,concealed
High-up,dignitary
Higher status,seniority
Highfalutin,grandiose
Highly,extremely
Highness,loftiness
Hinterland,backwoods
Hired,chartered
Historic period,antiquity
History,etymology
Hit-and-run,negligent
Hit-or-miss,haphazard
Hoarding,billboard
Hobby,avocation
Hodgepodge,patchwork
Holder,landowner
Holding,retention
Hole up,hibernate
Holler,bellowing
Homely,inelegant
Homemaker,housewife
Homicidal,murderous
Honest,honorable
Hook,surcharge
,sweetener
Hooliganism,vandalism
Hopeless,insoluble
Horrible,frightful
Horridly,hideously
Horror,repulsion
,revulsion
Horticulture,gardening
Hospitable,welcoming
Hospital,infirmary
Host,innkeeper
Hostel,roadhouse
Hotheaded,impetuous
,irascible
Householder,homeowner
Housewife,homemaker
Hover,oscillate
,vacillate
Hue and cry,clamoring
Humble,humiliate
Humbling,demeaning
Humidity,mugginess
Humor,witticism
Humoring,indulging
Humpback,hunchback
Hunch,suspicion
Hurt,detriment
Husband,economize
Hush,stillness
Hypnotic,soporific
Identical,isotropic
Identification,profiling
Ideology,anarchism
,democracy
,extremism
,socialism
Ignore,disregard
Ignored,neglected
,unnoticed
Ill fame,notoriety
Ill health,infection
Ill humor,moodiness
Ill will,hostility
Ill-conceived,misguided
Illicitly,illegally
Illumination,miniature
Image,prototype
Imaginary being,character
Imaginary place,purgatory
Imagination,evocation
Imaginative,inventive
Imagine,fantasise
,fantasize
Imbalance,asymmetry
Immaculate,faultless
Immature,embryonic
Immensity,greatness
Imminent,impending
Immune,resistant
Immunise,inoculate
,vaccinate
Impede,interfere
Impermanence,mortality
Impermanent,temporary
Impervious,colorfast
Implement,sharpener
Imponderable,leavening
Importance,greatness
Important,strategic
Important person,socialite
Importing,smuggling
Impoverished,destitute
Imprisonment,captivity
Improbable,marvelous
Impropriety,indecency
Improvement,cleansing
Improvised,makeshift
Impurity,pollution
Inability,stupidity
Inactive,quiescent
,sedentary
Inadvertence,oversight
Incineration,cremation
Incite,instigate
Incompatible,unfitting
Incompetent,incapable
Inconsideration,bluntness
Inconspicuous,invisible
Incorporate,integrate
Incorrect,erroneous
Increase,accession
Increased,augmented
,redoubled
Incredulity,disbelief
Incubus,nightmare
Indebtedness,liability
Indefensible,untenable
Indefinable,ineffable
Independent,freelance
,sovereign
Index,indicator
Indifference,unconcern
Indifferent,apathetic
Indispensable,essential
Indistinguishable,identical
Induce,stimulate
Inducement,incentive
Indulging,pampering
Industrious,energetic
Industry,diligence
Inept,maladroit
Inequality,disparity
Ineradicable,indelible
Inexhaustible,renewable
Infamous,notorious
Infection,contagion
Infectious disease,dysentery
Inferential,deductive
Inferior,coarsened
,subscript
Infertility,sterility
Infestation,lousiness
Infielder,shortstop
Infinite,countless
Infinitely,endlessly
Inflammatory disease,arthritis
Inflation,pomposity
Inflexibly,adamantly
Inform,inoculate
,volunteer
Information measure,bandwidth
Infuse,inculcate
Ingrained,implanted
Inhabitant,easterner
,westerner
Inhabited,populated
Inhibitor,moderator
Inhospitable,windswept
Inject,interpose
Injury,frostbite
Inkiness,blackness
Inmate,inpatient
Innocence,whiteness
Innocent,guiltless
Innovate,introduce
Innovation,invention
Input,stimulant
Inquisitively,curiously
Insane,psychotic
Inscription,lettering
Inseminate,pollinate
Insensitivity,crassness
Insert,introduce
Insertion,injection
Instability,imbalance
Installation,induction
Instance,exemplify
Instigator,firebrand
,initiator
Institution,orphanage
Instruction,education
Insular,parochial
Insult,indignity
Insurance,indemnity
Insurgent,guerrilla
Intact,inviolate
,undamaged
Intellectual,alchemist
,specifier
Intelligence officer,operative
Interdependence,mutuality
Interest,reversion
Interested,concerned
Interfering,intrusive
Interim,meanwhile
Intermediate,arbitrate
Interpolation,insertion
Interpret,translate
Interrogation,catechism
Intersection,crossroad
Interval,clearance
Intervention,mediation
,treatment
Intimacy,closeness
Intimate,confidant
,insinuate
Intoxication,poisoning
Intrigue,fascinate
Invalidated,nullified
Invaluable,priceless
Invasion,intrusion
Invent,formulate
Inventor,artificer
Invertebrate,arthropod
,spineless
Investigator,detective
,ombudsman
Investor,depositor
Invigorated,refreshed
Invite,challenge
Invocation,conjuring
Involve,implicate
Invulnerable,sheltered
Inward,innermost
Irascible,hotheaded
Irreligious,atheistic
Irreproachable,blameless
Irritability,petulance
Irritation,annoyance
Isolated,separated
Issue,offspring
Itemise,enumerate
Jazz around,gallivant
Jealously,enviously
Jelled,congealed
Jewel,solitaire
Jewelry maker,goldsmith
Jimmies,sprinkles
John Hancock,autograph
Joint,conjoined
Journalist,columnist
Joyful,overjoyed
Joyless,unsmiling
Joyously,gleefully
Judge,pronounce
Judgment,dismissal
Jump,alternate
,parachute
,skydiving
Jurisdiction,bailiwick
,caliphate
Just,equitable
Justify,vindicate
Keen,exquisite
Keenness,eagerness
,sharpness
Keep,celebrate
Keeper,custodian
Kill,dismember
Killing,slaughter
Kind,forgiving
Knead,masticate
Knee bend,squatting
Knock,criticise
,criticize
Knocker,detractor
Know,recognize
Know nothing,ignoramus
Knowingly,wittingly
Knowledge,cognition
Known,legendary
Kowtow,genuflect
Lack of knowledge,ignorance
Lackey,sycophant
Lacking,deficient
Laden,oppressed
Lambskin,parchment
Land,homestead
,peninsula
Lapse,backslide
,reverting
Large,bombastic
,capacious
,extensive
,monstrous
,oversized
,prominent
Lasting,permanent
Late,belatedly
Later,afterward
Laundry,washables
Lavatory,washbasin
Law-abiding,observant
Lawman,constable
Lawyer,barrister
Laxly,leniently
Lay down,establish
Laziness,indolence
Leach,percolate
Leader,chieftain
,commander
,spearhead
Learning,erudition
Leather,alligator
Leaven,sourdough
Left,remaining
Left-luggage office,checkroom
Legal,statutory
Leisurely,easygoing
Length,shortness
Length of service,longevity
Less-traveled,unpopular
Letter,consonant
Level,dismantle
Libeler,backbiter
Libertine,adulterer
Librarian,cataloger
Life,animation
,biography
Life scientist,biologist
Lift,elevation
Likely,potential
,promising
Likewise,similarly
Limitation,clampdown
Limiting,confining
Limitless,boundless
,unbounded
Line,watermark
Lineament,character
Lingerie,nightgown
Linguist,bilingual
Linguistics,semantics
Link,associate
Lip service,hypocrisy
List,catalogue
Listen in,eavesdrop
Littleness,smallness
Live,resilient
Liver disease,cirrhosis
,hepatitis
Living or active,anaerobic
Lizard,chameleon
Loath,reluctant
Logical thinking,reasoning
Long,overnight
,retentive
,tenacious
Longing,hankering
,nostalgia
Loop,iteration
Looseness,diarrhoea
Looted,plundered
,ransacked
Loudness,brashness
Lounge,cloakroom
Lovely,endearing
Lowercase,minuscule
Lowerclassman,sophomore
Loyal,patriotic
Lucky,favorable
Lunatic,daredevil
Lurk,bushwhack
Lush,alcoholic
,succulent
Luster,splendour
Luxuriant,elaborate
Lyceum,gymnasium
Machine,simulator
Machine-controlled,automated
Maelstrom,whirlpool
Magazine,cartridge
Magpie,chatterer
,scavenger
Maimed,mutilated
Main,principal
Mainframe,processor
Mainly,primarily
Make obsolete,antiquate
Male child,schoolboy
Malformation,deformity
Mall,promenade
Mallow,hollyhock
Man-made,synthetic
Manage,supervise
Mandarin,tangerine
Mangled,lacerated
Manifold,multiplex
Manner,lifestyle
Manufacturer,distiller
Marimba,xylophone
Mariner,boatswain
Mark,punctuate
Marker,milestone
Marriage,matrimony
Mass,aggregate
Massacre,slaughter
Massiveness,bulkiness
Match,cockfight
,correlate
,semifinal
Matchless,unrivaled
Mathematical,numerical
Matter-of-fact,practical
,pragmatic
Maturation,festering
Mature,developed
Maturity,adulthood
Maybe,perchance
Maze,labyrinth
Meagerly,sparingly
Meal,breakfast
Mealtime,lunchtime
Means,expedient
Measureless,limitless
Measurement,surveying
Measuring instrument,altimeter
,barometer
,timepiece
Mechanic,machinist
Mechanical device,gearshift
,propeller
,sprinkler
Mechanised,motorized
Mechanism,clockwork
Meddling,tampering
Medical instrument,polygraph
Medical science,neurology
,pathology
,radiology
Medicine,antiviral
Medium,sensitive
Meet,celebrate
,encounter
Meet again,reconvene
Melted,dissolved
Member,appendage
,extremity
Mender,repairman
Mensuration,measuring
Mental,psychical
Mental illness,psychosis
Mention,reference
Mere,specified
Merging,confluent
Mesh,interlock
Mesmerise,hypnotise
,hypnotize
Metallic element,aluminium
,beryllium
,magnesium
,potassium
Metamorphose,transform
,transmute
Metaphysical,theoretic
Metaphysics,cosmology
Method,mnemonics
,technique
Metric linear unit,kilometer
,kilometre
Metric weight unit,milligram
Microorganism,bacterium
Midriff,diaphragm
Midweek,wednesday
Militarist,warmonger
Military capability,firepower
Military officer,commander
Millstone,albatross
Mind,intellect
Mindless,senseless
Mineral,turquoise
Minibike,motorbike
Minimize,denigrate
Minuscule,lowercase
Mirrored,reflected
Misappropriated,embezzled
Mischief,devilment
Misconduct,misbehave
,mismanage
Miscreant,reprobate
Misery,suffering
Misjudge,underrate
Mislaid,misplaced
Mislead,misinform
Misleading,deceptive
Miss,overshoot
Misunderstanding,mistaking
Mitigate,extenuate
Mobile,wandering
Mocking,quizzical
Model,exemplary
,framework
,mannequin
,microcosm
Modifier,adjective
,intensive
Moistening,dampening
Molding,baseboard
,modelling
Mollusc,shellfish
Molten,liquefied
Monarch,sovereign
Moneymaking,lucrative
Monologue,soliloquy
Monstrous,grotesque
Morality,rightness
Mortal,merciless
Mostly,generally
Motion,inclining
,reclining
,traveling
Motor vehicle,amphibian
Motorboat,powerboat
,speedboat
Motorise,mechanise
,mechanize
Motto,catchword
Mountebank,charlatan
Mournful,plaintive
Mouse ear,chickweed
Mouth organ,harmonica
Moved or operated,hydraulic
Movement of persons,migration
Moving in,occupancy
Moving staircase,escalator
Muck,droppings
Multiply,quadruple
,reproduce
Multitude,concourse
,followers
Murderer,cutthroat
Murderous,homicidal
Murmur,muttering
Musical composition,bagatelle
Musical notation,atonality
Musical organization,orchestra
Musician,guitarist
,trumpeter
Mutter,murmuring
Name,pseudonym
,signature
Nameless,anonymous
Nanny,nursemaid
Napkin,serviette
Narrow-mindedness,pettiness
National leader,statesman
Native,aborigine
,homegrown
Native sulfur,brimstone
Natural science,chemistry
Naturalness,innocence
Neatly short,terseness
Need,necessity
Negotiation,diplomacy
Neurotic,obsessive
Neutral,colorless
New World oriole,blackbird
Newcomer,fledgling
Next,following
Nice,courteous
,squeamish
Nihilist,anarchist
No longer planned,cancelled
Noel,christmas
Noise,shrilling
Noisy,colourful
Noncombustible,fireproof
Noncommercial,nonprofit
Nonconductor,insulator
Nondrinker,abstinent
Nonexistence,nonentity
Nonliving,inanimate
Nonrepresentational,geometric
Nonsense,gibberish
,rigmarole
Not annual,perennial
Not benign,malignant
Not cerebral,emotional
Not cheap,expensive
Not contemptible,estimable
Not covered,uninsured
Not diatonic,chromatic
Not energetic,lethargic
Not evergreen,deciduous
Not feminine,masculine
Not fresh,preserved
Not full-term,premature
Not guilty,acquitted
Not joyful,sorrowful
Not lethargic,energetic
Not manual,automatic
Not noxious,innocuous
Not plain,patterned
Not preserved,destroyed
Not primary,secondary
Not same,different
Not serious,frivolous
Not sporadic,continual
Not succeeding,preceding
Not theoretical,empirical
Not ugly,beautiful
Not valuable,worthless
Not worsening,bettering
Noticeable,obtrusive
Nourishing,nutritive
Nourishment,nutriment
,nutrition
Novelty,freshness
Nudity,nakedness
Nuke,microwave
Nut tree,pistachio
Obedience plant,arrowroot
Obeisance,obedience
Obese,corpulent
Obscurity,anonymity
Obstruct,stonewall
Obtain goods,outsource
Obviate,eliminate
Occupied,inhabited
Occur,collocate
Oddly,curiously
,strangely
Offender,wrongdoer
Offensive,attacking
,sickening
Offer,subscribe
,volunteer
Offhand,impromptu
Officeholder,incumbent
Officer,policeman
Official,appointee
,commissar
Old man,graybeard
Oleo,margarine
On certain occasions,sometimes
On the sly,furtively
Onomatopoeic,imitative
Onyx marble,alabaster
Open,receptive
,undecided
Operation,procedure
Opinion,judgement
,sentiment
Opponent,adversary
Oppress,persecute
Optical device,projector
Optical instrument,periscope
Optical telescope,reflector
Oral,unwritten
Order,prescribe
Ordinal,fifteenth
,twentieth
,umpteenth
Ordnance,artillery
Organic phenomenon,rejection
,streaming
Organic process,crossover
,nutrition
,secretion
Organised,unionised
,unionized
Origin,inception
Original,archetype
Orthogonal,unrelated
Other,different
Ottoman,footstool
Outbreak,irruption
Outdoor stage,bandstand
Outline,adumbrate
Outlook,mentality
Outrage,desecrate
Outraged,indignant
Outright,instantly
,unlimited
Overawed,awestruck
Overcharge,extortion
Overcome,overwhelm
Overconfidence,certitude
Overhaul,modernize
Overlay,sheathing
Overriding,paramount
Overwhelm,overpower
Overwhelming,consuming
Overwork,overdrive
Owner,possessor
Pacific,peaceable
Pacifically,peaceably
Pack,battalion
,multitude
,plurality
Packaging,publicity
Padded,cushioned
Painful,traumatic
Painkiller,analgesic
Palsy,paralysis
Papal,apostolic
Paper,cardboard
,newsprint
,parchment
Parallelogram,rectangle
Parasitic plant,mistletoe
Parody,burlesque
Particularisation,detailing
Particularly,specially
Party,reception
Pass,legislate
Passable,navigable
Passage,enactment
Passenger car,nonsmoker
Passing,ephemeral
,extremely
Past,preceding
Pasta,dumplings
,spaghetti
Path,crosswalk
,direction
,itinerary
Pathos,poignancy
Patient,arthritic
Patron,godparent
Pedestrian,jaywalker
,swaggerer
Peer,associate
Peerless,matchless
Pelt,astrakhan
Penance,penitence
Penetration,incursion
Penitent,repentant
Pent-up,repressed
Perception,sensation
Perceptive,observing
Perfect,idealised
,idealized
Perfidy,treachery
Perforate,penetrate
,punctured
Perform,barnstorm
,officiate
,sightread
Performance,execution
,mechanics
,mechanism
Performer,puppeteer
Permeating,pervasive
Permissible,allowable
Permissiveness,tolerance
Perplexed,mystified
Persecutor,tormentor
Persevere,obstinate
Person who requests,applicant
Personal pronoun,reflexive
Persuade,brainwash
Pervert,masochist
Pessimist,defeatist
Petulantly,irritably
Pharmacy,drugstore
Philosophy,aetiology
,dialectic
Phone,consonant
Phoney,hypocrite
Phrase,formulate
Physic,cathartic
Physical condition,analgesia
Physical phenomenon,resonance
Physics,acoustics
,astronomy
,mechanics
Pinch,emergency
Pinched,adenoidal
,penniless
Pink slip,dismissal
Pioneer,innovator
Pipeline,grapevine
Pirate,buccaneer
Pirate flag,blackjack
Placating,appeasing
Place,sanctuary
Place or condition,backwater
Place side,juxtapose
Placement,composing
,fingering
Placental,carnivore
Plaintiff in error,appellant
Planar,flattened
Planet,satellite
Planted,ingrained
Plastic,formative
,polyester
Plastic art,sculpture
Platform,turntable
Plaything,dollhouse
Playwright,dramatist
Pleasantly,agreeably
Pleasantness,afterglow
Pleased,delighted
,gratified
Pleasure,enjoyment
Ploughshare,plowshare
Plowing,ploughing
Ploy,stratagem
Plundering,pillaging
Pocketknife,jackknife
Podiatry,chiropody
Pointed,barrelled
,sharpened
Poke,thrusting
Police work,detecting
,forensics
Policeman,inspector
Policy,insurance
Polite,civilised
,civilized
Political system,autocracy
Politician,demagogue
,socialist
Polystyrene,styrofoam
Pompous,overblown
Populate,neighbour
Port,interface
Portraying,depicting
Position,admiralty
,captaincy
,direction
,placement
,residency
,situation
,sprawling
Possession,ownership
,willpower
Possibility,potential
Possible,potential
Pouched mammal,marsupial
Pound,hammering
Pounding,buffeting
,throbbing
Powder,pulverize
Power,influence
Power structure,hierarchy
Powerboat,motorboat
Powerful,herculean
Powerlessness,impotence
Practicality,viability
Practice,optometry
,symbolism
Practitioner,clinician
Pragmatic,practical
Prankster,trickster
Preaching,discourse
Precaution,safeguard
Preceding,foregoing
Prediction,horoscope
Preferable,desirable
Pregnancy,gestation
,maternity
Preparation,readiness
Prepared,embattled
Prerogative,privilege
Prescribed,appointed
Present,immediate
,introduce
Presentation,unveiling
Presently,currently
Preserve,conserves
Press,newspaper
Pressure,blackmail
Pretend,dissemble
Prevent,foreclose
,forestall
Previous,premature
Priest,celebrant
,confessor
Primary,elemental
,firsthand
Primitive,untrained
Principle,rationale
Print,engraving
,italicise
,italicize
Privacy,seclusion
Prize,recognise
Prizefighter,gladiator
Probably,plausibly
Probing,searching
Problematic,debatable
Procession,cavalcade
,motorcade
Processor,mainframe
Proclaimed,announced
Prodigious,exceeding
Producer,filmmaker
Product,factorial
Production,quarrying
Professional,craftsman
,librarian
,publisher
Proficiency,technique
Proficient,technical
Profound,unplumbed
Program,assembler
Projecting inward,intruding
Promulgated,published
Pronounce,enunciate
Pronouncement,directive
Propinquity,proximity
Proportion,dimension
Proposer,suggester
Propulsion,dribbling
,launching
Prospect,candidate
Protect,safeguard
Protected,fortified
Protected from harm,conserved
Protection,shielding
Protective,custodial
Protective covering,dashboard
Protestant,methodist
Proved,evidenced
Providence,foresight
Providentially,prudently
Provision,logistics
,refueling
,supplying
Provisional,tentative
Provoking,agitating
Prudence,frugality
Psychological state,agitation
Psychologist,hypnotist
Psychopath,sociopath
Publicise,advertise
Publicity,packaging
,promotion
Publisher,newspaper
Puerility,childhood
Pulse,heartbeat
Punch,perforate
Punctuation,ampersand
,semicolon
Pupa,chrysalis
Purge,catharsis
Purging,purifying
Purifying,cleansing
,detergent
Purposeless,desultory
Puzzle,crossword
Puzzling,confusing
,enigmatic
Quadrilateral,trapezoid
Qualified,certified
,dependant
,dependent
Qualify,stipulate
Qualm,misgiving
Quartet,quadruple
Quelled,squelched
Quenched,satisfied
Question,interview
Questionably,dubiously
Questioning,inquiring
,sceptical
,skeptical
,wondering
Quick,excitable
Quiet,noiseless
Quip,wisecrack
Quiver,vibration
Rabid,fanatical
Racer,greyhound
Racking,wrenching
Radiate,diversify
Radical,extremist
,terrorist
Raggedness,roughness
Raiding,predatory
Rail,fulminate
Railing,guardrail
Raise,resurrect
Raised,increased
Raising,fostering
Rambling,sprawling
Rank,billionth
,eightieth
,hundredth
,millionth
,ninetieth
,sixteenth
,thirtieth
Rarefy,attenuate
Raring,impatient
Rash,foolhardy
Rate,downgrade
,frequency
,shortlist
Rating,valuation
Ratio,abundance
,frequency
,magnitude
Ratting,informing
Rattled,flustered
,perturbed
Ravening,voracious
Realise,actualize
,recognize
Realize,actualise
,incarnate
Really,genuinely
Realty,immovable
Reaper,harvester
Rear lamp,taillight
Rearward,backwards
Reason,speculate
Reasoning,inference
Rebel,insurgent
Rebelliously,defiantly
Reborn,converted
Recalcitrant,fractious
Recall,recollect
Receiver,recipient
Recipient,addressee
,dependant
Reciprocal action,interplay
Reciprocality,mutuality
Reciprocally,inversely
Reclaim,repossess
Recluse,withdrawn
Reconciliation,balancing
Record,chronicle
,scorecard
,videotape
Recorder,registrar
Recoup,reimburse
Recovery,retrieval
Recreation,diversion
Recruitment,enlisting
Rectified,corrected
Rectory,parsonage
Redemption,salvation
Redo,refashion
Reduce,subjugate
Reduced,decreased
Reference book,directory
Refill,replenish
Refined,processed
Reformulate,redevelop
Refund,reimburse
,repayment
Registration,enrolment
Regular,scheduled
,veritable
Regulation,ordinance
Rejection,disfavour
Relative quantity,normality
Relaxation,loosening
Release,sacrifice
Relevant,pertinent
Reliable,authentic
Relieve,alleviate
Religion,mysticism
Religious,spiritual
Religious ceremony,sacrament
Religious leader,ayatollah
Religious person,christian
Religious residence,monastery
Reluctance,hesitancy
Remarkably,unusually
Remember,reminisce
Reminiscent,evocative
Renascent,resurgent
Rendering,rendition
Rending,splitting
Rendition,rendering
Renovate,refurbish
Repair,indemnify
Repeat,reiterate
Repeated,recurrent
Repetition,repeating
Repetitive,insistent
,iterative
Replace,supersede
Replacement,refilling
,successor
Reported,according
Represent,exemplify
,symbolise
,symbolize
Reproduce,procreate
Repudiation,debunking
,disowning
Rescue equipment,parachute
Rescued,reclaimed
Resembling a uncle,avuncular
Resentful,rancorous
Reserve,reticence
,stockpile
Resettled,relocated
Residency,occupancy
Residue,crackling
Resistance,impedance
,rebellion
Resolute,undaunted
Resolution,factoring
Respect,deference
Respected,reputable
Respiration,breathing
Respiratory disease,emphysema
,pneumonia
Respondent,answering
Response,reception
Restaurant,cafeteria
,lunchroom
Restore,reinstate
Restraint,floodgate
Resume,summarise
,summarize
Retarded,cretinous
Retribution,vengeance
Return,backtrack
,boomerang
,regaining
Revenge,retaliate
Reverend,clergyman
Reversion,relapsing
,throwback
Reverting,returning
Review,reexamine
Revising,rewriting
Revocation,annulment
Revolt,rebellion
Reward,reinforce
Rhetorical,stylistic
Richness,affluence
,profusion
Ride,tantalise
,tantalize
Rider,passenger
Ridiculous,laughable
,ludicrous
Ridiculousness,absurdity
Right,correctly
Righteousness,rectitude
Ringing,resonance
Ripening,mellowing
Rise,ascending
,ascension
,uplifting
Rising,improving
Rising prices,inflation
Road map,guideline
Roadblock,barricade
Robotic,automatic
Rock,limestone
,shingling
Romanticise,glamorize
Rookie,greenhorn
Root,ascendant
Rotating mechanism,gyroscope
Rotundity,roundness
Rough,scalloped
Roughness,rowdiness
Rounder,libertine
Roundness,plumpness
,rotundity
Rowdily,raucously
Rubberneck,sightseer
Ruckus,commotion
Ruin,shipwreck
Ruined,destroyed
Rule,algorithm
,etiquette
,heuristic
,principle
,recursion
Rumble,grumbling
Run off,photocopy
Rundown,summation
Running away,elopement
Sabotage,undermine
Sadly,unhappily
Sadness,poignancy
Sailboat,catamaran
Sailing,seafaring
Sailing master,navigator
Salt,carbonate
,phosphate
Salt mine,treadmill
Salving,softening
Same,aforesaid
Sandwich,hamburger
Sanitariness,sterility
Sanitary,healthful
Sanitary condition,cleanness
Sapient,sagacious
Sarcastic,satirical
Satisfaction,atonement
Satisfied,contented
Sausage,pepperoni
Savage,barbarian
Savagery,brutality
Save,economise
Saved,protected
Saving,redeeming
Sawed-off,shortened
Saying,ambiguity
Scat,skedaddle
Scatter,dissipate
Scenery,landscape
Schedule,timetable
Scheming,designing
Scholar,historian
School,secession
Schoolmate,classmate
Schoolroom,classroom
Scientist,geologist
,physicist
Score,grievance
,touchdown
Scouring,scrubbing
Scream,shrieking
Screaming,hilarious
Screechy,squeaking
,squealing
Scrooge,skinflint
Seafood,shellfish
Sear,shriveled
Searching,trenchant
Seasoning,flavoring
Seclusion,cocooning
Second-year,sophomore
Secondary,vicarious
Section,outskirts
Securities firm,brokerage
Security,insurance
Security review,censoring
Sedulous,assiduous
Seed leaf,cotyledon
Seeing,beholding
Seer,visionary
Self-assertive,bumptious
Self-imposed,voluntary
Self-respecting,dignified
Selling,marketing
,wholesale
Semiconductor,germanium
Semiconductor device,microchip
Send,broadcast
Sense,signified
Sensed,perceived
Sensing,detection
Sensitivity,acuteness
Sentimental,schmaltzy
Separate,subdivide
Separation,isolation
,threshing
Septic,abscessed
Series,bimonthly
,hierarchy
,quarterly
Seriously,earnestly
Seriousness,sincerity
,solemnity
Sermon,preaching
Service,childcare
Set down,disembark
Settled,colonised
,colonized
Settling,subsiding
Setup,apparatus
Sewing,stitching
Shaking,quivering
Shaky,trembling
Shamble,shuffling
Shame,dishonour
Shaping,formation
Share,allotment
,allowance
Sharing,communion
,unselfish
Sharper,cardsharp
Sharpness,acuteness
Shelter,birdhouse
Shift,amplitude
,switching
Shining,polishing
Shipwreck,capsizing
Shoot,germinate
Shop,bookstore
Shopkeeper,tradesman
Shoplifting,shrinkage
Short,forgetful
Shortly,presently
Shortness,briefness
Shot,guesswork
,injection
Show,burlesque
,interlude
Shower,exhibitor
Showing,screening
Showing approval,favorably
Shriek,screaming
Shrub,blueberry
,cranberry
Sick,disgusted
,nauseated
,paralyzed
Sick person,epileptic
,incurable
Sick-abed,bedridden
Side,starboard
Siding,clapboard
,sidetrack
Siege,besieging
Sight,spectacle
Significant,important
,momentous
Silence,quietness
Silliness,giddiness
Silver dollar,cartwheel
Simple,childlike
Simpleton,subnormal
Singer,chorister
,contralto
Single,unmarried
Single-reed woodwind,saxophone
Sinning,offending
Skeletal muscle,abdominal
Skeptic,pessimist
Ski tow,chairlift
Skilled worker,fisherman
,perfecter
,plasterer
Skillfulness,expertise
Slaughter,bloodbath
,thrashing
,trouncing
Sleep together,fornicate
Sleepless person,insomniac
Slicked,plastered
Slide,avalanche
Slip,dislocate
Slob,litterbug
Slow,wearisome
Sluice valve,floodgate
Slumberous,somnolent
Small,belittled
Smoky,blackened
Smoothness,blandness
Smothered,inhibited
Smuggler,gunrunner
Snow,bamboozle
Soaking,drenching
Sociable,congenial
Social anthropology,mythology
Social organization,feudalism
Social policy,apartheid
Social science,economics
Social scientist,economist
Socialism,communism
Socialist,communist
Socialize,entertain
Soft,indulgent
Soft-cover,paperback
Softened,modulated
Softness,balminess
Soldier of fortune,mercenary
Sole,exclusive
Solicitor,canvasser
Solid,concavity
,convexity
,unanimous
Soliloquy,monologue
Solstice,midsummer
Solution,conjugate
Sorely,painfully
Sorrowfully,dolefully
Sorry,regretful
Sound,noisiness
,trampling
,whistling
Sour,acidulous
Source,informant
South Frigid Zone,antarctic
Spaced,separated
Sparkle,coruscate
Spasm,twitching
Spatter,splashing
Specialist,internist
Spectacle,bullfight
Spectator,bystander
Spell,hyphenate
Spent,exhausted
Spin,pirouette
Spin-off,byproduct
Spiny-finned fish,barracuda
Spiral,corkscrew
Spirit,cowardice
Spirited,enlivened
,sprightly
Spiritual,religious
,unearthly
Spiritual leader,patriarch
Spite,cattiness
Splendid,excellent
Sponsor,patronize
,presenter
Sport,athletics
Sporting dog,retriever
Spouting,squirting
Spread,circulate
,dispersed
Spying,espionage
Squash,telescope
Squeeze box,accordion
Stained,varnished
Stall,newsstand
Stamina,toughness
Stand,bleachers
,viewpoint
Standard,benchmark
,criterion
,yardstick
Standing,obscurity
Star divination,astrology
Starch,arrowroot
Start,originate
Starter,appetiser
,appetizer
Startle,galvanise
,galvanize
State of affairs,situation
Steadiness,stability
Steady,stabilise
,stabilize
Stenography,shorthand
Step,footprint
,gradation
Step in,interfere
,intervene
Sterile,infertile
Stick,dumbfound
Sticking,projected
Stipulation,condition
Stock,hackneyed
,inventory
Stock list,inventory
Stockman,cattleman
Stolid,impassive
Stomachache,bellyache
Stop,diaphragm
,intercept
,occlusive
Store,warehouse
Story,narration
,narrative
Stowage,storeroom
Straining,strenuous
Straw man,scarecrow
Strength,endurance
,intensity
,specialty
Strengthen,reinforce
Stricken,afflicted
Strictness,sternness
Striking,prominent
Stringency,tightness
Strip,toothpick
Strong,irregular
Structure in,catchment
Stubborn,obstinate
,pigheaded
Stubbornness,obstinacy
Student,collegian
Stunning,arresting
Submerging,immersion
Subsidence,remission
Subsidiary,underling
Subsidized,supported
Substance,digestive
,lubricant
Substitute,alternate
,successor
Substitution,replacing
Subtle,insidious
Subvert,overthrow
Subway,underpass
Succeeding,following
Succinctly,compactly
Suffering,miserable
Sugared,sweetened
Suggestion,hypnotism
,prompting
Suit,courtship
,pinstripe
Suitable,desirable
Suite,entourage
Summoning,evocation
Sunblock,sunscreen
Superb,brilliant
Superimposed,overlying
Supplement,accessory
Supplier,recruiter
Supply,provision
,reservoir
,upholster
Support,subscribe
,subsidise
,subsidize
Supported,suspended
Suppose,speculate
Suppressed,smothered
,strangled
Suppression,crackdown
Supreme,sovereign
Surcease,cessation
Sure,certainly
Sure thing,certainty
Surety,guarantor
Surface,substrate
Surging,billowing
Surprise,blindside
Surprising,startling
Surprisingly,amazingly
Surreal,dreamlike
Surrounded,encircled
Survival,endurance
Suspect,defendant
Suspension,abatement
Suspicion,intuition
Sweeping,wholesale
Sweetening,aspartame
,saccharin
Sweetheart,valentine
Swindler,chiseller
Symbolise,represent
Sympathetic,appealing
Sympathiser,comforter
Symptom,hardening
,heartburn
Synonym finder,thesaurus
System of means,machinery
Table game,billiards
Tableware,chopstick
,glassware
Tactic,manoeuvre
Tailing,shadowing
Tailor-make,customise
,customize
Take apart,dismember
Taken for granted,axiomatic
Talk terms,negotiate
Tapered,narrowing
Tapering,dwindling
Target,objective
Taste,sweetness
Tasting,relishing
,savouring
Tax write-off,deduction
Teach,catechise
Teacher,governess
Teaching,lecturing
,schooling
Telecommunication,multiplex
Television camera,camcorder
Television reporter,anchorman
Telltale,revealing
Temper,normalize
Tempering,annealing
Temple,synagogue
Tempting,beguiling
Tend,gravitate
Tender,attendant
Tendon,hamstring
Termination,abolition
Terrestrial,planetary
Terribly,abysmally
Testimony,affidavit
Tetrapod,quadruped
Theater,dramatics
Thence,therefrom
Theological doctrine,synergism
Thermoplastic,celluloid
Thickened,calloused
Thickening,deepening
Thicket,brushwood
Thief,embezzler
Thoroughbred,pedigreed
Thought transference,telepathy
Thoughtful,attentive
Throw stick,boomerang
Throwaway,discarded
Throwback,atavistic
,reversion
Thumb,hitchhike
Thunderbolt,bombshell
Thunderous,deafening
Tickle,titillate
Tight,stringent
Tights,pantyhose
Time,continuum
Time of life,childhood
,widowhood
Time period,midwinter
,novitiate
,trimester
Timer,stopwatch
Timidly,bashfully
Timing,tardiness
Tinge,undertone
Tingle,prickling
Titmouse,chickadee
Toiletry,deodorant
Toothsome,palatable
Tormented,anguished
Total,outnumber
Touching,affecting
Tough,roughneck
Toughness,huskiness
Tract,grassland
,minefield
Tractor,bulldozer
Trade,lumbering
,tailoring
Traffic signal,stoplight
Trailing arbutus,mayflower
Traitorous,faithless
Tranquility,quietness
Transcription,arranging
,recording
Transformation,weakening
Transition,flashback
Transparent,guileless
Trapping,caparison
Travel,accompany
,commuting
,junketing
Traveler,transient
Treat,brutalise
,brutalize
Treated,toughened
Treatise,monograph
Tremulous,quavering
Trial period,probation
Trickster,prankster
Trim,shipshape
Triviality,pettiness
Trolley,streetcar
Troublemaker,loudmouth
Trouser,corduroys
Truce,armistice
Truly,sincerely
Truncation,shortness
Trustful,confiding
Truth,tautology
Trying,stressful
Tube,capillary
Tuneful,melodious
Turn out,eventuate
Twenty-four hours,yesterday
Twinkle,sparkling
Two weeks,fortnight
Two-part,bipartite
Two-sided,bilateral
Typewriter key used,backspace
Typify,epitomise
,epitomize
Tyranny,despotism
U-boat,submarine
US architect,bullfinch
Ugly,unsightly
,worthless
Ulcerated,cankerous
Unaccommodating,unhelpful
Unaffected,untouched
Unaltered,unchanged
Unambitious,shiftless
Unblushing,shameless
Unbridled,unchecked
Uncertain,unsettled
Unchangeable,confirmed
Unchanged,unaltered
Unchecked,unbridled
Uncommitted,available
Unconsciousness,autopilot
Undergarment,brassiere
Underline,emphasise
Underskirt,petticoat
Understand,empathise
,empathize
Understanding,agreement
,hindsight
Undertaker,mortician
Underwater,submerged
Uneasily,anxiously
Unembarrassed,unabashed
Unevenly,unequally
Unfailing,foolproof
Unfairness,injustice
Unfamiliarity,weirdness
Unfavorable judgment,criticism
Unfeelingly,callously
Unfinished,undressed
Unfitness,inability
Unforgettable,memorable
Unforgettably,memorably
Unfortunately,unluckily
Unfruitful,childless
Ungrateful,thankless
Unharmed,unscathed
Unhealthy,bloodshot
,sunburned
Unintentional,unwitting
Uninvited,unwelcome
Union,combining
Union representative,organiser
Unionised,organised
,organized
United,federated
Unity,integrity
Universal,adaptable
Unknown,uncharted
Unmindful,oblivious
Unobjectionable,innocuous
Unperturbed,unruffled
Unpleasant person,oppressor
Unpleasantness,awfulness
Unpredictable,irregular
Unprejudiced,impartial
Unprompted,impulsive
Unquestionable,authentic
Unquestioning,credulous
Unquiet,squalling
Unreasonable,excessive
Unsafe,dangerous
Unseeing,sightless
Unsettled,migratory
Unskilled person,bootblack
Unsoundness,disrepair
Unsteady,tottering
Unsuccessful,attempted
,scoreless
,stillborn
Unsure,diffident
,uncertain
Untidy,cluttered
Untruth,falsehood
Unveiled,disclosed
Unvoiced,whispered
Unwanted,unclaimed
Unwelcome,uninvited
Unwisely,foolishly
Uprightly,honorably
Upset,disturbed
Vacancy,emptiness
Vacation,honeymoon
Vaccinated,immunised
,immunized
Vacillate,fluctuate
Vague,undefined
Vain,conceited
Valet,gentleman
Validate,formalise
,formalize
Valorously,valiantly
Value,principle
Vanish,disappear
Vaporise,evaporate
Variety,diversity
,potpourri
Various,versatile
Vascular plant,evergreen
Vastly,immensely
Vegetable,artichoke
Veggie,vegetable
Venting,discharge
Verb phrase,predicate
Verdure,greenness
Verse,hexameter
Vertebrate,mammalian
,reptilian
Very,identical
Vibrant,vivacious
Vicious,poisonous
Victimised,exploited
Victor,conqueror
Victory,checkmate
,landslide
Video digitizing,dithering
Viewer,spectator
Vigilance,alertness
Villain,scoundrel
Vindicator,apologist
Violent,unnatural
Virility,manliness
Visceral,intuitive
Visual impairment,blindness
Visual signal,skyrocket
,stoplight
Vitriol,invective
Vocal,outspoken
Vocalization,utterance
Vogue,bandwagon
Volatile,explosive
Volume,crescendo
Volunteer,vigilante
Voluptuous,luxurious
Vortex,maelstrom
Vote,balloting
Vouch,guarantee
Vowel,diphthong
Vowel rhyme,assonance
Vulnerability,fragility
Wailing,lamenting
Wake,aftermath
Waking up,awakening
Want,privation
Wanted,cherished
,treasured
Wanton,luxuriate
War cry,watchword
Warrant,guarantee
Warrior,centurion
Warship,destroyer
Waste,devastate
,liquidate
,pollutant
Wasted,atrophied
,emaciated
,pointless
Waster,destroyer
Watch,visualise
Watchful,sleepless
Water ice,hailstone
Wave,pulsation
Weak,imperfect
Weightiness,heaviness
Well-thought-of,respected
Wheeler,bicyclist
Wheezing,asthmatic
Whipping boy,scapegoat
White,caucasian
,gabardine
White walnut,butternut
Wholesaler,middleman
Wickedness,lousiness
Wide,extensive
,panoramic
Wideness,broadness
Wild,fantastic
,hazardous
,unfounded
Wildfowl,partridge
Will,testament
Wind,northerly
,southerly
Winding,wandering
Windstorm,whirlwind
Wing,backstage
Winner,medallist
Wire,electrify
,telegraph
Wisdom,soundness
Wise,judicious
With curses,profanely
With little effort,trivially
Withdraw,disengage
Withdrawal,secession
Without a doubt,assuredly
Without being seen,invisibly
Without delay,summarily
Without exaggeration,literally
Without regard,immorally
Without stop,continued
Witting,conscious
Wittingly,knowingly
Wolf spider,tarantula
Woman,matriarch
Wonder,curiosity
Wood,splinters
Woodchuck,groundhog
Woodwork,carpentry
Woodworker,carpenter
Word picture,portrayal
Work,cultivate
,influence
,moonlight
World,humankind
Worn,weathered
Worrying,badgering
Worship,adoration
Worship that admits,pantheism
Worth,deserving
Worthless,valueless
Wrestle,grappling
Writer,tragedian
Writhed,contorted
Writhing,wriggling
Written,graphical
,inscribed
Written record,worksheet
Wrong,incorrect
,victimise
,victimize
Yellow,jaundiced
Yielding,conceding
Youth subculture,skinheads
Yowl,caterwaul
Zombie,automaton
Zoological garden,menagerie
Ability,competence
,competency
,creativity
Abjectly,resignedly
Abjuration,retraction
Abomination,abhorrence
Aboriginal,primordial
Abruptness,suddenness
Absent,abstracted
Absorb,assimilate
Absorbing,engrossing
Abstainer,teetotaler
Abstract,conceptual
Abstruseness,profundity
Absurd,ridiculous
Abused,maltreated
,mistreated
Acceleration,quickening
Accepted,recognised
,recognized
Access,admittance
Accessory,supplement
Accidental,unintended
Accommodatingly,obligingly
Accompanying,consequent
Accomplishment,attainment
Accordant,concurring
,consensual
Accountant,bookkeeper
,controller
Accumulation,collection
Accusation,allegation
Acerbic,astringent
Achievable,manageable
Achieve,accomplish
Acid,blistering
Acknowledge,appreciate
Across the country,nationally
,nationwide
Acting,performing
Activating,energizing
Adapt,naturalise
Adaptable,adjustable
Addiction,dependence
,dependency
Additive,completing
,cumulative
Adequate,sufficient
Adjective,procedural
Adjust,assimilate
Adjustment,alteration
Adman,advertiser
Administration,conducting
,management
,presidency
Admission,confession
Adoption,acceptance
Adored,worshipped
Adulteration,debasement
Adulthood,parenthood
Advance,beforehand
,betterment
Advanced,innovative
Advantage,expediency
Adventure,jeopardize
Adversity,affliction
Advertised,publicised
Adviser,consultant
Advocate,counsellor
,federalist
,ideologist
,republican
Affectionateness,tenderness
Affirmative,optimistic
Afraid,xenophobic
Agent,auctioneer
Aggravate,exacerbate
,exasperate
Aggressiveness,truculence
Agnosticism,scepticism
Agree,compromise
,correspond
Agreeable,concordant
Agreeably,pleasantly
Agreement,conformity
Aired,ventilated
Alarming,petrifying
,terrifying
Alkaloid,strychnine
All over,everyplace
,everywhere
All-knowing,omniscient
Allegiance,commitment
Allocation,parcelling
Allowable,admissible
,deductible
Almighty,omnipotent
Alone,unequalled
Aloofness,remoteness
Alteration,adjustment
,tightening
Altogether,completely
Always,constantly
,invariably
Amazed,astonished
Amazing,surprising
Ambiance,atmosphere
Ambition,aspiration
Amity,cordiality
Amphibian,salamander
Amplify,exaggerate
Analgesic,painkiller
Anesthetize,chloroform
Angered,infuriated
Angry,smoldering
Animating,enlivening
Animation,liveliness
Anniversary,centennial
Announced,proclaimed
Announcer,newscaster
Annoy,antagonize
Annoyance,harassment
,irritation
Annoyed,displeased
Annoying,bothersome
,irritating
,nettlesome
Annulment,abrogation
Antagonise,counteract
Antagonistic,alienating
Antibiotic,penicillin
Anticipation,expectancy
,prediction
Antiphonal,responsive
Aperture,mouthpiece
Appal,scandalise
,scandalize
Apparatus,telegraphy
Apparent,ostensible
Apparently,manifestly
,ostensibly
Applicability,pertinence
Application,anointment
,fumigation
Applicator,paintbrush
Applied mathematics,statistics
Appointed,prescribed
Appointment,nomination
Appraisal,assessment
,estimation
Appreciatively,gratefully
Approachable,accessible
Appropriation,annexation
Approval,permission
Approved,authorised
,authorized
Archaic,antiquated
Area,auditorium
Arguing,contention
Aridity,barrenness
Arming,outfitting
Arousal,incitement
Arsonist,incendiary
Arthropod,crustacean
Article of faith,conviction
Articulately,eloquently
Artificiality,pretension
Artist,classicist
Artistic movement,minimalism
Artless,uncultured
Arts,humanities
As ordered,judicially
As yourself,personally
Ascendant,dominating
Aside,digression
Assembling,collecting
Assertion,contention
Assets,intangible
,investment
Assiduity,intentness
Assume,presuppose
Astonishing,staggering
Astuteness,shrewdness
Asymmetry,handedness
At the end,terminally
Athlete,ballplayer
Atrocity,inhumanity
Attach,confiscate
Attached,affiliated
Attested,documented
Attire,sportswear
Attractable,magnetised
,magnetized
Attraction,travelogue
Attractive,personable
,photogenic
Attributable,ascribable
Attribution,ascription
Audience,grandstand
,readership
Austerity,asceticism
Authenticity,legitimacy
Authorities,government
Authority,confidence
Automatic,mechanical
Autopsy,postmortem
Available,acquirable
,obtainable
Avoid,invalidate
Avowal,professing
Awareness,cognisance
,cognizance
Away,inaccurate
Awful,horrendous
Awkward,cumbersome
Awkwardness,clumsiness
,ineptitude
Axiomatic,aphoristic
Backwoods,hinterland
Bad luck,misfortune
Balance,complement
Ballad maker,songwriter
Ballistic capsule,spacecraft
Banister,balustrade
Banning,forbidding
Barbed wire,concertina
Bare,unfinished
Base,foundation
,groundwork
Based on,principled
Bastard,cocksucker
Bathos,anticlimax
Beacon,lighthouse
Beam,cantilever
Beautician,manicurist
Becoming,flattering
Bedding,bedclothes
Beggar,panhandler
Beginning,derivation
,installing
,resumption
Behavior,deportment
Behead,decapitate
Believer,worshipper
Bellwort,cornflower
Belonging to,regimental
Below,downstairs
Beryl,aquamarine
Bestowal,conferment
Betrothal,engagement
Better,ameliorate
Bewilderment,bafflement
,puzzlement
Biblical,scriptural
Bier,catafalque
Bigot,chauvinist
Bike,motorcycle
Billfold,pocketbook
Biologist,geneticist
Birthplace,provenance
Bitterness,resentment
Bivouac,campground
Biyearly,biennially
Bizarre,outlandish
Black,calamitous
,contraband
,disastrous
,inglorious
Black and white,monochrome
Blackboard,chalkboard
Blatant,vociferous
Blaze,brilliance
Bleeding,hemorrhage
Blind,irrational
,subterfuge
Blockaded,barricaded
Blood disease,hemophilia
Blown,breathless
Bluebottle,cornflower
Board game,backgammon
Bodily property,physiology
Body,chromosome
,leadership
,university
Bold,emboldened
Boldness,brazenness
Booming,prospering
,stentorian
Booster,shoplifter
Borrower,freeloader
Botany,vegetation
Bound,conjugated
,orientated
Boxing match,prizefight
Braced,buttressed
Bracing,refreshing
Brand,stigmatise
,stigmatize
Brave,courageous
Breach,transgress
Break,disruption
,suspension
Breathing apparatus,ventilator
Brevity,transience
Bright,auspicious
Bring,contribute
Brogue,clodhopper
Broken,disordered
,humiliated
,incomplete
Brooding,incubation
,meditative
,reflective
Brotherhood,fraternity
Bucked up,encouraged
Builder,contractor
Building,skyscraper
Bulletproof,watertight
Bump,prominence
,protrusion
Bunch,clustering
Burn,incinerate
Burn down,incinerate
Burning,combustion
Business,occupation
Business enterprise,butchering
,publishing
Buying,purchasing
Cabal,conspiracy
Cadet,midshipman
Calamity,apocalypse
Calculation,conversion
Calligraphy,penmanship
Calm,equanimity
Calumny,defamation
Camaraderie,chumminess
Campaign,expedition
Campground,encampment
Candidate,campaigner
Canonical,sanctioned
Capitalist,moneymaker
Capsule,abridgment
Captivity,internment
Care,incubation
,providence
Careful,deliberate
Carefully,cautiously
Carelessness,negligence
Cash cow,moneymaker
Castrate,emasculate
Casual,effortless
,nonchalant
Catching,contagious
Category,pigeonhole
Causative,motivating
Causeless,fortuitous
Celerity,promptness
Certificate,credential
Chalkboard,blackboard
Challenging,intriguing
Change integrity,pasteurise
,pasteurize
Change of color,blackening
Change of shape,broadening
Changeableness,mutability
Changeover,conversion
,transition
Chaparral cock,roadrunner
Character printer,typewriter
Charge,accusation
,overburden
Charmed,captivated
,enthralled
Check,discipline
,impediment
Checkbook,chequebook
Checkerboard,chessboard
Cheerily,pleasantly
Cheerless,depressing
Chemical element,phosphorus
Chemical process,fermenting
Chemical property,volatility
Chemist,apothecary
,pharmacist
Chimney,smokestack
Chip in,contribute
Chiropodist,podiatrist
Choking,strangling
,throttling
Chopper,helicopter
Chordate,vertebrate
Chronic,continuing
,inveterate
Circuitous,roundabout
Citizen,repatriate
Citizenry,electorate
Citrus,grapefruit
City,metropolis
City district,waterfront
Civilised,cultivated
Civility,politeness
Clap,gonorrhoea
Class,underworld
Classmate,schoolmate
Classroom,schoolroom
Clavicle,collarbone
Cleaning,sanitation
Cleanly,flawlessly
Cleansing,antiseptic
Clear,exonerated
,illuminate
,vindicated
Clearly,distinctly
Clergyman,archdeacon
Cleverness,brightness
Climb-down,withdrawal
Clincher,determiner
Clinic,dispensary
Clog,constipate
Close,enveloping
,juxtaposed
Closely,intimately
Closing,completion
Closure,guillotine
Clowning,buffoonery
Club,fraternity
Coagulated,solidified
Coarse,granulated
Coat of arms,quartering
Coaxial,concentric
Coffee,cappuccino
Coffeepot,percolator
Coherence,continuity
Cold,unoriginal
Collect,accumulate
Collecting,assembling
Collection of works,repertoire
Collocation,apposition
Colloquially,informally
Collusion,connivance
Colonisation,settlement
Colony,settlement
Colossal,prodigious
,stupendous
Coltish,rollicking
Combined,compounded
Combining weight,equivalent
Comforting,reassuring
Command,injunction
Commencement,graduation
Commiserate,sympathise
Commiseration,condolence
Commissariat,provisions
Commission,delegation
Commissioned,accredited
Commitment,allegiance
,dedication
Commodious,convenient
Commonality,solidarity
Commonly,ordinarily
Communicative,expressive
Communicator,negotiator
Compactly,succinctly
Compatriot,countryman
Compelling,persuasive
Compensate,remunerate
Compensation,reparation
Competition,challenger
Complaining,protestant
Complete,terminated
Completely,altogether
Completion,graduation
Complex,interwoven
Compliance,conformity
,submission
Composition,authorship
,typography
Compositor,typesetter
Compound,synthesise
,synthesize
Compression,condensing
Compression bandage,tourniquet
Compulsive,workaholic
Computer,calculator
Conceivable,imaginable
Concentrate,centralise
,centralize
Concentration,compaction
Concern,solicitude
Concerned,implicated
,interested
,solicitous
Confederacy,conspiracy
,federation
Confederate,accomplice
Conference,colloquium
Confidingly,trustfully
Confined,imprisoned
Confinement,constraint
Confirmation,crosscheck
Confirming,validating
Conflict,contravene
Conformity,accordance
,compliance
Confrontation,opposition
Confuse,disconcert
Confused,bewildered
,disjointed
Confusing,perplexing
Confusion,perplexity
Congenial,compatible
Congratulate,compliment
Conifer,arborvitae
Conjunction,connective
Conscientious,scrupulous
Conscientiousness,strictness
Conservative,capitalist
,conformist
,minimalist
Consistent,reconciled
Consisting of,linguistic
Consonant,harmonised
,harmonized
Constant,invariable
Constriction,bottleneck
Construct,conception
Consumable,expendable
Contagious disease,diphtheria
Container,receptacle
Contemplation,reflection
,retrospect
Contemporaries,generation
Contemptuously,scornfully
Contest,tournament
Context,conditions
Continent,antarctica
Continue,perpetuate
Contour,streamline
Contract,abbreviate
Contrarily,perversely
Contrariness,perversity
Contrary to plan,ironically
Contrite,remorseful
Contrived,artificial
Control,ascendancy
,monopolise
,monopolize
,regulating
Controlled,regimented
Controller,accountant
Convalescent,recovering
Convenient,commodious
Conversational,colloquial
Converse,transposed
Conversion,changeover
Conviction,amateurism
Coolness,chilliness
Copiously,abundantly
Copy,transcript
,triplicate
Cornflower,bluebottle
Corporate,collective
Correct,compensate
Correction,chastening
Corrective,prosthesis
Corrupt,bastardise
,bastardize
,demoralise
,demoralize
Cosmetic,decorative
,ornamental
Countable,calculable
Counter,anticipate
Counteract,antagonise
,antagonize
Coupled,conjugated
Coupling,inbreeding
Course catalog,prospectus
Court game,volleyball
Courtesy,politeness
Cover,underwrite
Covering,protection
,upholstery
Cowboy,cowpuncher
Cradle,birthplace
Craftsman,beautician
,bricklayer
Craziness,tomfoolery
Crazy,unbalanced
Creation,needlework
Credence,acceptance
Credible,believable
,convincing
Criminal,bootlegger
Cringing,grovelling
Critical,appraising
,censorious
Crookedly,lopsidedly
Crookedness,contortion
Cross,transverse
Crunch,compaction
Crust,cheekiness
Crybaby,complainer
Cubbyhole,pigeonhole
Cubic centimeter,milliliter
,millilitre
Cultivation,beekeeping
Culture,refinement
Cunning,attractive
Curdled,coagulated
Curious,interested
Curiously,peculiarly
Curtailment,downsizing
Curved,sinusoidal
Customary,accustomed
Cuteness,prettiness
Cutting,dissection
Dabbled,splattered
Damage,impairment
Dampening,moistening
Danger,insecurity
Dangerously,perilously
Dankness,clamminess
Date,engagement
Daubing,plastering
Dauntlessly,fearlessly
Dead,absolutely
Deadlock,standstill
Deadlocked,stalemated
Deadly,pernicious
Deadly nightshade,belladonna
Deafening,thunderous
Deal,administer
,distribute
Dearness,costliness
Debatable,disputable
Debilitation,exhaustion
Debility,feebleness
Deceptive,misleading
Decidedly,definitely
Decision,conclusion
Decisively,resolutely
Declaration,resolution
Declarative,indicative
Decline,diminution
Decrease,shortening
Deep,bottomless
,mysterious
,mystifying
Deepening,thickening
Deeply,profoundly
Defame,calumniate
Defeated,frustrated
,subjugated
Defence,refutation
Defense,entrapment
Defensive,apologetic
Deficiency,inadequacy
Definitive,conclusive
Deflection,refraction
Deformation,contortion
,distortion
Degeneration,devolution
Degrading,corrupting
Degree,moderation
Deign,condescend
Delay,moratorium
Deliberate,calculated
Deliberation,advisement
Delicious,delectable
,delightful
Deluge,cloudburst
Demand,insistence
Demolished,dismantled
Denial,abnegation
Denigration,belittling
Denotation,indication
Dentifrice,toothpaste
Denture,bridgework
Departure,difference
Depicting,portraying
Depot,storehouse
Deprive,dispossess
,impoverish
Deputation,delegating
,relegating
Deputy,lieutenant
Derelict,bedraggled
,delinquent
,ramshackle
Descent,lightening
Designation,diagnosing
Desirable,preferable
Desolation,loneliness
Desperate,despairing
Dessert,blancmange
Destruction,demolition
Detachment,insularity
,insulation
,separation
Detail,contingent
Detailed,elaborated
Detectable,noticeable
Deter,discourage
Deterioration,declension
Determine,initialise
,initialize
Determined,compulsive
Devalue,depreciate
Devastation,desolation
Developed,formulated
,industrial
Development,phenomenon
Deviance,aberration
Devilish,diabolical
Devilishly,fiendishly
Diacritical mark,circumflex
Diarist,journalist
Dictionary,unabridged
Difference,divergence
,inequality
Different,dissimilar
Differential,derivative
Digging,excavation
Digressive,tangential
Dimension,proportion
Diplomat,ambassador
Dipped,swaybacked
Direct,mastermind
Direction,counseling
,management
Directness,candidness
Disability,amputation
Disadvantage,limitation
Disaffected,rebellious
Disagreement,dissidence
,dissonance
Disavowal,disclaimer
Disbelief,skepticism
Discoloration caused,bloodstain
Discord,dissension
Discouraged,irresolute
Discourtesy,disrespect
Discredit,disbelieve
Discredited,dishonored
Discreet,discerning
Discrimination,favoritism
Discriminatory,prejudiced
Discussion,postmortem
Disease,malignancy
,rheumatism
Disentanglement,untangling
Disfavor,wilderness
Disgracefully,shamefully
Disguise,camouflage
,masquerade
Dish,applesauce
,sauerkraut
Disharmonious,discordant
Dishonesty,corruption
Disillusion,disenchant
Disincentive,deterrence
Disinfect,chlorinate
Disinterest,neutrality
Disinterment,exhumation
Dismantled,demolished
Dismissed,discharged
Disorienting,estranging
Disown,disinherit
Disparage,depreciate
Dispatch,communique
Displace,transplant
Displease,dissatisfy
Disruptive,tumultuous
Dissatisfy,disgruntle
Dissenter,contestant
Dissident,dissenting
Distance,remoteness
,wavelength
Distinctness,legibility
Disturbed,disquieted
Diversion,recreation
Divided,bifurcated
Divine,superhuman
Divorce,dissociate
Doctor,veterinary
Doctrine,asceticism
,philosophy
,secularism
Documented,referenced
Dogging,persisting
Doldrums,stagnation
Dominant,prevailing
Dominate,overshadow
Dominated,controlled
Dominating,autocratic
,commanding
,peremptory
Dousing,submersion
Down,descending
Drafting instrument,protractor
Draftsman,cartoonist
Drain,debilitate
Draining,exhausting
Dramatise,aggrandise
,aggrandize
Dramatist,playwright
Dream,aspiration
Dreamy,languorous
Dressing,mayonnaise
Dressmaker,seamstress
Dried,dehydrated
Driver,charioteer
Drug,anesthetic
,medication
Drum,tambourine
Drunk,inebriated
Drunkenness,alcoholism
Dubiously,doubtfully
Duck,canvasback
Dull,lackluster
,lacklustre
Dumb,speechless
Duration,permanence
Duty,assignment
,obligation
Dweller,inhabitant
Dynamic,propelling
Ease,facilitate
,simplicity
Easy,prosperous
,simplified
Eatable,comestible
Eater,vegetarian
Eatery,restaurant
Economic,profitable
Economic condition,prosperity
Economic theory,monetarism
Education,experience
Effect,impression
Effervescent,carbonated
Efficient,economical
Effluent,wastewater
Egoist,egocentric
Elaborate,complicate
Elastic,expandable
Elasticity,resilience
Electioneering,canvassing
Electrical device,transducer
Eliminate,annihilate
Eloquence,smoothness
Emasculation,castration
Embarrassing,mortifying
,unpleasant
Embellishment,embroidery
Emphasise,accentuate
,underscore
Empiricism,positivism
Employee,copywriter
Emptiness,hollowness
Emptying,evacuation
Encircled,surrounded
Encoding,encryption
Encouraging,heartening
,supporting
,supportive
End-to-end,throughout
Endeavor,enterprise
Endemic,indigenous
Endorser,subscriber
Energizing,activating
,activation
Engagement,employment
Engine,locomotive
Engineering,technology
Enhancement,sweetening
Enjoining,injunction
Enmity,antagonism
Ennobling,dignifying
Enormous,tremendous
Enteral,intestinal
Enteric bacteria,salmonella
Enterprise,initiative
Enthronement,coronation
Enthusiasm,ebullience
,exuberance
Enticement,temptation
Entreaty,adjuration
Entropy,randomness
Entry,submission
Enviously,covetously
Epicurean,hedonistic
Episode,instalment
Episodic,occasional
Equal,homogenise
,homogenize
Equate,correspond
Equip,commission
Equitable,evenhanded
Equivalent,tantamount
Erroneously,mistakenly
Error,wrongdoing
Establishment,university
Estate,plantation
Esteem,admiration
Estrangement,alienation
Ethical,honourable
Evaluate,disapprove
Evergreen,coniferous
Evident,observable
Evil,immorality
,malevolent
,wickedness
Exacting,fastidious
Exaggerated,overstated
Exalt,exhilarate
Examination,comparison
Exceed,outperform
Excellently,splendidly
Exceptionally,uncommonly
Excessive,inordinate
Excessively hot,sweltering
Exchange,substitute
Excitement,hullabaloo
Excusable,forgivable
Execute,accomplish
Executive program,supervisor
Exemplar,pacesetter
Exhaustion,enervation
Exhaustively,thoroughly
Exhibition,exposition
Exhilaration,excitement
Exile,expatriate
Exotic dancer,striptease
Expansion,annotating
,distension
,stretching
Expansive,inflatable
Expatriation,emigration
Expect,anticipate
Expendable,consumable
Expensive,overpriced
Expert,agronomist
,geographer
,proficient
,specialist
Explain,naturalize
Explanation,accounting
,definition
Exploited,victimised
,victimized
Explorer,adventurer
Explosion,detonation
Exportable,marketable
Exposition,exhibition
Extended,lengthened
,protracted
Extenuation,mitigation
Extermination,extinction
Extra,additional
Extracurricular,adulterous
Extraneous,irrelevant
,orthogonal
Extraordinary,phenomenal
Extrasensory,telepathic
Extremely,positively
,shockingly
Exuberance,enthusiasm
Exultant,triumphant
Exultation,jubilation
Fabric,broadcloth
Fabricated,fictitious
Face,expression
Facility,adroitness
,repository
Factor,ingredient
Faded,attenuated
Failure,bankruptcy
Faint,indistinct
Fair,reasonable
Fairly,moderately
,reasonably
Fairness,comeliness
,loveliness
Faithless,traitorous
Fall,anticlimax
Fallacious,fraudulent
Falling,decreasing
Familiar,acquainted
,conversant
Familiarity,casualness
Family,fellowship
Famous,celebrated
Fancy,partiality
Far-flung,widespread
Fascinated,hypnotised
,hypnotized
,mesmerised
,mesmerized
,spellbound
Fascinating,bewitching
,enchanting
,entrancing
Fast,dissipated
,impervious
Fast-growing,aggressive
Fastener,clothespin
Fastness,stronghold
Fatal,inevitable
Fatigue,exhaustion
Faultfinding,judgmental
Faultless,impeccable
Fawning,obsequious
Fear,veneration
Fear of foreigners,xenophobia
Feasible,executable
Feasting,banqueting
Feel,sympathise
,sympathize
Feeling,enthusiasm
,impression
Feller,lumberjack
Female actor,comedienne
Female child,schoolgirl
Feminine,unstressed
Ferocity,savageness
Fervor,excitement
Fiberglass,fibreglass
Fibreglass,fiberglass
Fictional,fabricated
Fidelity,dedication
Field,discipline
Field glasses,binoculars
Fight,engagement
Fill in,substitute
Final,concluding
Finally,ultimately
Finance,investment
Financial condition,insolvency
Fine,delicately
Fireball,powerhouse
Firm,unshakable
,unwavering
First,archetypal
Fitting,adjustment
Five,quintuplet
Fixation,regression
Fixing,reparation
Flank,hypotenuse
Flap,fluttering
Flavorer,sweetening
Flawlessly,impeccably
Flight,ballooning
,trajectory
Flip,somersault
Flirtatious,coquettish
Flood,inundation
Flow,menstruate
Flower,snapdragon
Flowering,blossoming
Flowering plant,angiosperm
Fluid mechanics,hydraulics
Focused,convergent
Folio,pagination
Fond regard,attachment
Font,baptistery
Foodstuff,perishable
Foolproof,infallible
Football player,linebacker
Foothold,bridgehead
Force,attraction
,propulsion
Forecast,foreshadow
Forecaster,astrologer
Foreordain,predestine
Foresee,anticipate
Formally,officially
Format,initialise
,initialize
Fortify,strengthen
Fountain,outpouring
Four,quadruplet
Franchise,dealership
Frank,forthright
Freakish,capricious
Free,gratuitous
,relinquish
,unoccupied
Freeway,expressway
Frequently,oftentimes
Freshly,impudently
Friendly,neighborly
Frighten,intimidate
Fringe benefit,perquisite
Front,figurehead
Fruitfully,profitably
Full,overloaded
Function,polynomial
,subprogram
,subroutine
Furrowed,corrugated
Furtive,backstairs
Futile,sleeveless
,unavailing
Future,succeeding
Gaiety,jocularity
Galactic,astronomic
Gall,bitterness
Gallant,chivalrous
Gaseous,evaporated
Gather,accumulate
,harvesting
Gathering,assemblage
,contingent
General,ecumenical
,widespread
Generalise,popularise
,popularize
Generality,prevalence
Generative,productive
Generator,alternator
,oscillator
Genetic,hereditary
Geniality,affability
Genitive,possessive
Gentle,conciliate
Geographical area,hemisphere
Gerontology,geriatrics
Giant,gargantuan
Give-and-take,discussion
Giving,bighearted
Glasses,spectacles
Glinting,glittering
Glossy,glistening
Glumness,gloominess
Gluttony,overeating
Go through,experience
Goal-directed,purposeful
Going under,foundering
Golden,propitious
Good,beneficial
,thoroughly
Good health,sturdiness
Good humor,amiability
Gorge,oesophagus
Government building,courthouse
Gracefulness,suppleness
Graded,stratified
Gradient,gentleness
Graduated,calibrated
Graft,transplant
Grammatical relation,inflection
Grand,idealistic
,marvellous
,tremendous
Grant,concession
Graph,cardiogram
Grasp,comprehend
Gratefully,thankfully
Graven,sculptured
Greased,lubricated
Greedy,avaricious
Greeting,salutation
Grief,heartbreak
Grim,implacable
,inexorable
,relentless
Group action,attendance
Grouped,classified
Grove,plantation
Guard,precaution
Guilt,complicity
Gunman,gunslinger
Gymnastic apparatus,trampoline
Hamlet,crossroads
Handful,smattering
Handicap,disability
Handicapped person,paraplegic
Handle,broomstick
,manipulate
Handy,convenient
Happily,jubilantly
Hard coal,anthracite
Hard put,distressed
Hard-bitten,pugnacious
Hard-hitting,aggressive
Harmoniousness,consonance
Harmony,congruence
Hawkishness,militarism
Head,promontory
Headstone,gravestone
Healthy,salubrious
Heartsick,despondent
Heavy,overweight
Hectically,frenziedly
Heedlessly,carelessly
Heel,blackguard
Heist,burglarise
,burglarize
Hell,underworld
Help,assistance
Helper,benefactor
Herb,strawberry
Hesitancy,reluctance
Hiding,concealing
Highlight,foreground
Highway,interstate
Hijack,carjacking
,commandeer
Hijacker,highwayman
Hiker,backpacker
Hindrance,prevention
Hint,intimation
Historian,chronicler
Hitherto,heretofore
Holding,belongings
Holograph,manuscript
Home,habitation
Homeland,fatherland
,motherland
Homosexuality,lesbianism
Honor,reputation
Hook,overcharge
Hoops,basketball
Hopeless,impossible
Hormone,adrenaline
Horn of plenty,cornucopia
Horologist,watchmaker
Horribly,dreadfully
Horror,repugnance
Horseman,equestrian
Hostess,stewardess
Hostility,aggression
Hue and cry,clamouring
Hugely,enormously
Humanities,classicism
,philosophy
Humdrum,monotonous
Hunger,starvation
Hungrily,ravenously
Huskiness,hoarseness
Hypnotised,fascinated
Idea or conclusion,generality
Ideal,apotheosis
Ideology,federalism
,liberalism
,radicalism
Idiot,changeling
Idle,unemployed
Idler,daydreamer
Idol,heartthrob
,perfection
Ignorance,illiteracy
Ignorant,illiterate
,uneducated
Ill turn,disservice
Illiberal,intolerant
Imaginary place,wonderland
Imaging,ultrasound
Imitation,caricature
Immanent,subjective
Immaterial,extraneous
Immeasurably,infinitely
Immediate,contiguous
Immersion,submerging
Immunised,vaccinated
Impalpable,intangible
Imparting,conveyance
Impedance,resistance
Imperceptible,subliminal
Impermanence,transience
Impertinent,irreverent
Impervious,soundproof
Implement,flyswatter
Implore,supplicate
Imploring,beseeching
Imply,presuppose
Importance,prominence
Important,measurable
Important-looking,impressive
Imposition,infliction
Impotently,helplessly
Impregnation,saturation
Impressive,formidable
Imprisonment,internment
Improved,landscaped
Improvement,enrichment
Imprudent,indiscreet
Inability,incapacity
Inadequacy,deficiency
Inadvertent,accidental
Inanimate,breathless
Inapplicable,unsuitable
Inappropriately,unsuitably
Inappropriateness,infelicity
Inattentive,distracted
,neglectful
Inborn,congenital
Incarnation,embodiment
Incentive,inducement
Inclination,favoritism
Inconceivable,impossible
Incontestable,undeniable
Incorporate,integrated
Incorporeal,immaterial
Increase,escalation
,relaxation
Increased,multiplied
Increasing,maximising
,maximizing
Incredibly,improbably
Indecent,unbecoming
Indecisive,hesitating
,indefinite
Independent,autonomous
,freelancer
Index,forefinger
Indicative,suggestive
Indictable,chargeable
Indirect,backhanded
,collateral
Indiscipline,indulgence
Individually,separately
Induction,initiation
Inequity,unfairness
Inertia,inactivity
Infeasible,unworkable
Infectious disease,meningitis
Infer,generalise
,generalize
Inferior,outclassed
Infidelity,disloyalty
Infinite,unnumbered
Inflammation,laryngitis
Inflated,hyperbolic
Inflection,declension
Infliction,imposition
Informal,unofficial
Information,propaganda
,tabulation
Infrequent,occasional
Infringement,infraction
Infuse,impregnate
Ingenuity,cleverness
Ingraining,instilling
Inhabitant,australian
,northerner
Inhalator,respirator
Inherent,underlying
Inheritance,background
,birthright
,upbringing
Inimical,unfriendly
Injury,concussion
,mutilation
Inkling,glimmering
Inner,privileged
Innocent,uninformed
Inquietude,uneasiness
Inquirer,questioner
Insensible,unaffected
Insensitivity,unkindness
Insight,brainstorm
,revelation
Insincerity,hollowness
Insistent,repetitive
Inspiration,brainchild
,inhalation
Inspire,invigorate
Instance,illustrate
Instigator,ringleader
Instilling,ingraining
Instructive,clarifying
,expository
Integrated,structured
Interchange,cloverleaf
Interesting,newsworthy
Interloper,trespasser
Internal,intramural
Internet,cyberspace
Internment,impounding
Interpretation,exposition
,expounding
Interpreter,translator
Interrogator,inquisitor
Intolerable,unbearable
Intolerance,fanaticism
Intruder,interloper
Invention,innovation
Inventor,discoverer
Investigator,researcher
Investing,leveraging
Invincible,unbeatable
Inviolable,sacrosanct
Involved,convoluted
,encumbered
Invulnerable,defensible
,entrenched
Iridescent,opalescent
Irregular,unorthodox
Irresistible impulse,compulsion
Irresolution,indecision
Irrespective,regardless
Irritably,petulantly
Irritation,discomfort
Isolation,loneliness
,quarantine
Item,disposable
Jade,adulteress
Jersey,turtleneck
Jest,pleasantry
Jingoism,chauvinism
Jingoist,chauvinist
Jocosity,jocularity
Joining,converging
Joint,articulate
Journey,pilgrimage
Joyousness,joyfulness
Jubilation,exultation
Judge,adjudicate
,magistrate
Judicial proceeding,litigation
Jumbled,disorderly
Keep,livelihood
Keeper,babysitter
Kept up,maintained
Keyboard instrument,clavichord
Kick off,inaugurate
Kill,obliterate
Killer,terminator
Killjoy,spoilsport
Kind,hospitable
Kindly,benevolent
,charitable
Kindness,endearment
,generosity
Kinetic,energising
Kinship,sisterhood
Knavery,dishonesty
Known,identified
,proverbial
Labile,imbalanced
Lace,intertwine
,shoestring
Lack,deficiency
Lack of generosity,stinginess
Lady,noblewoman
Large,boastfully
,voluminous
Largeness,pretension
Late,posthumous
Later,afterwards
,subsequent
Lawfulness,legitimacy
Lead,contribute
Leader,bellwether
,politician
Leading,preeminent
League,conference
Learner,apprentice
Learning,imprinting
Leave,sabbatical
Legal document,conveyance
,indictment
Legalise,legitimize
Legislator,filibuster
Legislature,parliament
Lender,pawnbroker
Leniency,indulgence
Lesion,ulceration
Lessened,diminished
Let down,disappoint
Letter,invitation
Letter paper,stationery
Lewd,lascivious
Lexicon,dictionary
,vocabulary
Libellous,defamatory
Liberal,socialised
,socialized
Liberally,generously
Liberate,emancipate
Liberty,discretion
Librarian,cataloguer
License,permission
Lift,plagiarise
,plagiarize
Light,abstemious
,brightness
,digestible
,illuminate
,luminosity
Like,comparable
Limiting,qualifying
Lineal,unilateral
Linguist,grammarian
,translator
Linguistics,pragmatics
Link,connection
Liquefaction,dissolving
Liquid,antifreeze
Listless,dispirited
Living substance,protoplasm
Load,adulterate
Lobby,buttonhole
Logical,legitimate
Long,farsighted
Longing,discontent
Longitudinally,lengthwise
Loosening,slackening
Lopsided,asymmetric
Lost,confounded
Lovebird,budgerigar
Loving,idolatrous
Low-cost,affordable
Lowbrow,philistine
Lucky,favourable
Luster,brilliancy
Machine,automobile
Made,successful
Made infertile,sterilised
,sterilized
Magnifier,microscope
Maintain,asseverate
Make susceptible,predispose
Makeshift,improvised
Making,fashioning
Malleability,plasticity
Manage,administer
,coordinate
Manageable,achievable
Management,misconduct
Maneuver,completion
Manifestation,reflection
Manipulate,ingratiate
March,borderland
Marginal,borderline
Mark,crisscross
,percentile
Marked,pronounced
Marked by disregard,uncritical
Market economy,capitalism
Marriage broker,matchmaker
Marvellous,miraculous
Masculinity,boyishness
Mass,aggregated
Massive,monolithic
,monumental
Mastermind,originator
Mastery,domination
Matchless,unrivalled
Maternity,motherhood
Maximizing,increasing
Means,pocketbook
Measured,deliberate
,rhythmical
Meatball,porcupines
Mechanical device,carburetor
,compressor
Mechanisation,automation
Medical care,homeopathy
Medicine,cardiology
,gynecology
,pediatrics
,psychiatry
Meet,congregate
Meeting,conference
,confluence
,convention
,rendezvous
Melange,hodgepodge
Melodramatic,histrionic
Member,councillor
Mendacious,untruthful
Mercy killing,euthanasia
Metric capacity unit,centiliter
,centilitre
Metric linear unit,centimeter
,centimetre
,micrometer
,millimeter
,millimetre
Middleman,wholesaler
Midwifery,obstetrics
Mike,microphone
Military officer,commandant
Military personnel,serviceman
Miner,prospector
Minimal,negligible
Minimise,understate
Minor,pardonable
Minor expense,incidental
Minstrel,troubadour
Miscarriage,stillbirth
Mischief,shenanigan
Misfit,anthropoid
Mishap,derailment
Misinterpretation,misreading
Missile,projectile
Mistress,schoolmarm
Mixture,concoction
,suspension
Mock,caricature
Model,simulation
Modeled,sculptural
Moderation,temperance
Modification,alteration
,apposition
Modulation,intonation
Mole,breakwater
Molestation,harassment
Monastic,cloistered
Moneymaking,mercantile
Morality,conscience
Morally,virtuously
Morphological,structural
Mortician,undertaker
Motion,travelling
Motionlessness,immobility
Motive power,locomotion
Motor vehicle,snowplough
Motorized,mechanised
,mechanized
Motto,shibboleth
Mound,embankment
Mourner,pallbearer
Mouth-watering,appetising
,appetizing
Mulish,hardheaded
Muscle,brawniness
Music,percussion
Music hall,vaudeville
Musical notation,accidental
Musician,bassoonist
Mutual,reciprocal
Narrow,specialize
National,compatriot
Nationalism,patriotism
Native,aboriginal
Near that time,thereabout
Nearness,contiguity
Necessarily,inevitably
Need,motivation
Needlework,crocheting
Nefarious,villainous
Negate,contradict
,neutralize
Neglected,unattended
Negotiable,assignable
Negotiation,bargaining
Neural structure,cerebellum
Neurotic,hysterical
Neutral,achromatic
,colourless
,impersonal
Newlywed,bridegroom
News media,journalism
Ninny,nincompoop
Nobility,knighthood
Noise,chattering
,scratching
Noisy,thundering
Non-engagement,neutrality
Noncom,bombardier
Nonreligious person,blasphemer
,unbeliever
Nonstandard,unaccepted
Normal,convention
Not adoptive,biological
Not aquatic,amphibious
Not basic,incidental
Not beseeching,imperative
Not central,peripheral
Not damaged,unimpaired
Not domineering,submissive
Not elective,appointive
Not expanded,contracted
Not inclined,horizontal
Not integrated,segregated
Not intensifying,moderating
Not literal,figurative
Not magnetic,geographic
Not monogamous,polygamous
Not optional,obligatory
Not polygamous,monogamous
Not preceding,succeeding
Not preventive,permissive
Not publicized,suppressed
Not retarded,precocious
Not suppressed,publicized
Not whole,fractional
Notable,noteworthy
Note,annotation
,memorandum
,postscript
Noticeable,detectable
Nourishing,alimentary
,nutritious
Nourishment,sustenance
Novelty,knickknack
Nursery,greenhouse
Nuthatch,nutcracker
Nutrient,nourishing
Objective case,accusative
Observance,ceremonial
Observation,monitoring
Observed,discovered
Obstinately,stubbornly
Occasional,infrequent
Occlusion,thrombosis
Occupation,profession
Occupational group,profession
Odd-toed ungulate,rhinoceros
Odious,abominable
Off-color,indelicate
Offensive,nauseating
Offer,prospectus
Official,bureaucrat
,formalised
,formalized
,prosecutor
,timekeeper
Officiating,refereeing
Offspring,grandchild
Often,frequently
Oil-bearing,productive
Old maid,periwinkle
Omnipresent,ubiquitous
On or,internally
On the fence,indecisive
On the lower,underneath
Onerous,burdensome
Open,assailable
,unfastened
,unresolved
Opening,initiative
Operational,functional
Opinion,persuasion
Opponent,antagonist
Oppose,controvert
Opposition,antithesis
,resistance
Oppressive,tyrannical
Orbit,retrograde
Ordain,predestine
Order,consecrate
,ordination
Ordinal,eighteenth
,nineteenth
Ordinance,regulation
Ordinariness,mediocrity
Organic process,metabolism
,quickening
Organise,coordinate
Organized,configured
,methodical
Origin,extraction
Original,newfangled
Ornament,decoration
Orthodox,conforming
Ossified,fossilised
,fossilized
Ostracism,banishment
Outcast,friendless
Outline,silhouette
Outpost,outstation
Output,throughput
Outrageous,exorbitant
Outstanding feature,excellence
Outwardly,externally
Oval,elliptical
Oven,rotisserie
Over-crowding,congestion
Overcast,cloudiness
Overestimate,overrating
Overhaul,renovation
Overload,overburden
Overtime,tiebreaker
Overweight,corpulence
Overwrought,distraught
Owner,bookseller
,proprietor
Ownership,possession
Pacifier,peacemaker
Padding,cushioning
Painted leaf,poinsettia
Painting,monochrome
,watercolor
Paltry,negligible
Pan troglodytes,chimpanzee
Paneled,wainscoted
Papal,pontifical
Paramount,overriding
Parapet,breastwork
Parceling,allocation
Paroxysm,convulsion
Partiality,unfairness
Particularise,specialise
,specialize
Particularly,especially
,peculiarly
Partisan,enthusiast
Parturition,childbirth
Passage,transition
Passenger,hitchhiker
Passing,overtaking
,transitory
Passive,nonviolent
Past,yesteryear
Paternity,fatherhood
Path or channel,passageway
Patient,forbearing
Patrician,aristocrat
Patrimony,birthright
Patron,frequenter
Paunchy,potbellied
Payment,recompense
Peacock flower,flamboyant
Peasant,provincial
Peculiar,particular
Pedant,scholastic
Pelt,chinchilla
Penal,punishable
Penalty,punishment
Pendant,chandelier
Penetrate,infiltrate
Penitence,repentance
Perceptibly,noticeably
Percolate,infiltrate
Performing,playacting
Permeability,absorbency
Perplex,complicate
Persistent,unyielding
Person who plays,outfielder
Personal,subjective
Pertaining to,apoplectic
,humanistic
Pervasive,permeating
Perversely,contrarily
Pettiness,triviality
Phantom,apparition
Pharmacology,toxicology
Phenomenon,levitation
Philanthropic,beneficent
Philosopher,naturalist
Philosophical theory,naturalism
,pragmatism
Philosophy,aesthetics
Photograph,cheesecake
Physical condition,anesthesia
,distention
,flatulence
Physical phenomenon,conduction
,refraction
,turbulence
Picture,photograph
Pictured,envisioned
,visualised
,visualized
Pierced,perforated
Piffle,balderdash
Piggishness,greediness
Piles,hemorrhoid
Pillage,plundering
Piloting,navigation
Piracy,plagiarism
Pirate,plagiarist
Pit viper,copperhead
Pity,compassion
Placenta,afterbirth
Plague,pestilence
Plane figure,semicircle
Planner,strategist
Plant,ornamental
Plant food,fertiliser
,fertilizer
Plastic wrap,cellophane
Play,roughhouse
Pliancy,suppleness
Plumpness,chubbiness
Plunger,speculator
Poetic,rhetorical
Poker,salamander
Political system,plutocracy
Politically neutral,apolitical
Politician,legislator
Polygon,quadrangle
Pool,consortium
Poorly,indisposed
Poplar,cottonwood
Popular,democratic
Position,chaplaincy
,editorship
,goalkeeper
,internship
Positive,confirming
Possibility,hypothesis
Possible,attainable
Postscript,supplement
Potentiality,capability
Powdered,pulverised
,pulverized
Powerful,compelling
Praise,compliment
,hallelujah
Precursor,forerunner
Prediction,projection
Predictor,soothsayer
Prejudiced,homophobic
Premier,chancellor
Premise,assumption
Premonition,foreboding
Prenuptial,premarital
Preoccupation,hobbyhorse
Preparation,deployment
Preponderance,prevalence
Presence,occurrence
Presentation,exhibition
,production
President,chairwoman
Press,insistence
Preventive,blockading
,preemptive
Previously used,secondhand
Priceless,invaluable
Primitively,originally
Priority,precedence
Probability,likelihood
Procedure,stiffening
Proclaim,promulgate
Prodigally,wastefully
Prodigious,portentous
Profaned,desecrated
Profession,literature
,priesthood
Profile,visibility
Prognostic,predictive
Program,curriculum
Programming,scheduling
Progressive,modernised
,modernized
Promotion,forwarding
,preferment
Proof,validation
Prophylactic,cautionary
,preventive
Proportion,percentage
Proportionate,harmonious
Proposal,hypothesis
Proposition,suggestion
Prose,nonfiction
Prosody,inflection
Provision,irrigation
Provocation,incitement
Provoke,rejuvenate
Provoked,aggravated
Prudence,discretion
Psychological state,depression
Psychotic,cataleptic
Public servant,caseworker
Publication,compendium
,periodical
Publicized,advertised
Pull,perpetrate
Pull strings,manipulate
Pullover,sweatshirt
Punctilious,meticulous
Punctuality,promptness
Puppet,marionette
Pure mathematics,arithmetic
Purportedly,supposedly
Purposeful,meaningful
Put off,dishearten
Putrescence,corruption
Puzzled,nonplussed
Qualified,restricted
Quality of,complexity
,inaccuracy
,popularity
Qualm,queasiness
Quenchless,insatiable
Questionable,apocryphal
Quoits,horseshoes
Quotient,proportion
Raincoat,waterproof
Raising,upbringing
Rambling,straggling
Rampart,battlement
Rank,fourteenth
,membership
,seventieth
,thirteenth
,thousandth
Rate,prioritise
,prioritize
Rather,preferably
Rating,evaluation
Ratio,efficiency
Readability,legibility
Reading,recitation
Real,historical
Realise,understand
Realism,pragmatism
Realist,pragmatist
Reapportion,reallocate
Reason,categorise
,categorize
Reassess,reevaluate
Rebellion,insurgency
Recasting,rephrasing
Recidivist,backslider
Recognition,salutation
Reconstruction,rebuilding
Record player,gramophone
,phonograph
Recorded,registered
Recover,convalesce
,recuperate
Recoverable,redeemable
Recruiter,headhunter
Rectification,correction
Red gum,peppermint
Reflection,expression
Refutation,falsifying
Regenerate,revitalise
,revitalize
Registration,enrollment
Regroup,reorganise
Regularity,uniformity
Regulator,thermostat
Reissue,reprinting
Reject,disapprove
Relative,descendant
,descendent
Release,liberation
Relentless,persistent
Relevant,applicable
Reliable,dependable
Reliably,faithfully
Relief,moderation
Relieved,alleviated
Religious,interfaith
Religious music,antiphonal
Religious person,churchgoer
Reluctance,hesitation
Remission,absolution
,remittance
Remorsefully,contritely
Remorselessly,pitilessly
Renew,regenerate
Repair,recompense
Repeat,repetition
Repeating,repetition
Repetitiveness,redundancy
Replacement,substitute
Report,debriefing
,newsletter
,reputation
Represent,constitute
Representation,perception
,stereotype
,theatrical
Represented,delineated
Reproducible,consistent
Repudiation,disclaimer
Requester,petitioner
Required,compulsory
Research,microscopy
Resistance,opposition
Resolute,determined
Resolutely,decisively
Resonant,resounding
Resort area,playground
Resounding,resonating
Respectful,venerating
Respiratory disease,bronchitis
Responsive,antiphonal
Restaurant,steakhouse
Restlessness,impatience
Restorative,corrective
Restrain,intimidate
Restriction,limitation
Restrictive,regulatory
,repressing
,repressive
Result,denouement
Reticent,restrained
Retiring,unassuming
Retraction,abjuration
Retreat,retirement
,retrograde
Return,homecoming
,recurrence
Reunion,homecoming
Reusable,recyclable
Revealing,disclosure
,revelation
Revengeful,vindictive
Reversal,turnaround
Revertible,returnable
Review,inspection
,retrospect
Revival,resurgence
Revivalist,evangelist
Revolutionary,subversive
Reword,paraphrase
Rewording,paraphrase
Rhetorical device,apostrophe
Rhyme,consonance
Riot,debauchery
Riotous,disruptive
Ripening,maturation
Rise,procession
Rival,competitor
Roasting,barbecuing
Rock crystal,rhinestone
Romance,portuguese
Root,antecedent
Rotation,feathering
,revolution
Rough,pockmarked
Roughness,choppiness
Round shot,cannonball
Roundabout,circuitous
Rubbish,applesauce
Rudely,impolitely
Rummage,ransacking
Rumpled,disheveled
Rush,unreserved
Rustle,whispering
Sacred,sanctified
Sadly,deplorably
Sadness,melancholy
Safety-related,protective
Sailing vessel,brigantine
Sailor,bluejacket
Saltiness,coarseness
Salvation,redemption
Sameness,similarity
Sanatorium,sanitarium
Sandstone,brownstone
Sandwich,beefburger
Sanitarium,sanatorium
Satisfaction,fulfilment
Satisfactory,acceptable
Satisfying,comforting
Saying,anatomical
Scared,frightened
Scattering,dispersion
,sprinkling
Scholar,theologian
Schoolmaster,headmaster
Science,metallurgy
,psychology
Scientific theory,relativity
Scotch,economical
Screen,windshield
Script,screenplay
Scruples,conscience
Seamstress,dressmaker
Sear,shrivelled
Season,springtime
,summertime
,wintertime
Seasoning,flavouring
Secret,mysterious
,undercover
Secretary,repository
Section,department
Security,confidence
,protection
Security interest,collateral
Security review,censorship
Seemingly,apparently
Self-discipline,abstention
,abstinence
Self-love,narcissism
Self-propelled,automotive
Self-satisfied,complacent
Selfish person,narcissist
Selfless,altruistic
Semiconducting,conductive
Semiconductor device,transistor
Send,sportscast
Sensationalism,empiricism
Senselessly,mindlessly
Sensible,reasonable
Sensualist,cocksucker
Separated,dislocated
Separation,divergence
Separator,centrifuge
Septic,infectious
Sequence,succession
Serial,sequential
,successive
Serious-minded,thoughtful
Seriousness,commitment
Sermon,evangelism
Service,devotional
Set up,effectuate
Setter,compositor
Sevens,parliament
Several,respective
Several time,repeatedly
Sexual desire,sensuality
Shades,sunglasses
Shake up,reorganize
Shape having one,angularity
Share,allocation
,percentage
Sharpener,grindstone
Ship,icebreaker
Shirking,soldiering
Shock,traumatise
,traumatize
Shocking,scandalous
Shoddiness,flimsiness
Shoot,photograph
Shop,commissary
Shop assistant,salesclerk
Shopfront,storefront
Shorten,bowdlerise
,bowdlerize
Shortened,telescoped
Shortness,abruptness
,truncation
Shot,iridescent
Show,attraction
Showing approval,favourably
Shrewdness,astuteness
Shriek,screeching
Shunning contact,antisocial
Shut-in,housebound
Shy person,wallflower
Sightseer,rubberneck
Signboard,scoreboard
Signed,subscribed
Silent,understood
Silly,cockamamie
,ridiculous
Similar,synonymous
Simple,elementary
Simulation,pretending
Simultaneous,coincident
,coinciding
,concurrent
Single,individual
Single-channel,monophonic
Single-handed,unassisted
Singular,remarkable
Singularity,uniqueness
Sinking,submersion
Sire,forefather
Sissy,effeminate
Size up,scrutinise
,scrutinize
Skill,attainment
,soldiering
Skilled worker,balloonist
,technician
Skin color,complexion
Skin diving,snorkeling
Skirting,encircling
Slavish,submissive
Sleepiness,drowsiness
Slip,pillowcase
Slipping,slithering
Sloe,blackthorn
Slow,decelerate
Slum,shantytown
Slump,depression
Smartly,vigorously
Smashing,shattering
Smitten,infatuated
Smother,asphyxiate
Smothered,suppressed
Smuggling,gunrunning
Snap,elasticity
Snatch,kidnapping
Snuff out,extinguish
Soaking up,absorption
Social,gregarious
Social control,domination
Social organization,matriarchy
,patriarchy
Socialize,fraternise
,fraternize
Sociopath,psychopath
Softness,gentleness
Software engineer,programmer
Solid,satisfying
,upstanding
Soluble,answerable
Some,whatsoever
Soprano,coloratura
Sorcery,witchcraft
Soreness,tenderness
Sorrow,contrition
Sorrowful,lugubrious
Sorry,deplorable
,lamentable
Soul,individual
Sound structure,morphology
Soup-strainer,toothbrush
Spasmodic,convulsive
Spatter,sputtering
Speaker,motormouth
Special,particular
Specific,particular
Spectacles,eyeglasses
Spectator,eyewitness
Speculation,conjecture
,meditation
Speed,accelerate
Speedboat,hydroplane
Spin,centrifuge
Splatter,spattering
Splendidly,gorgeously
Split,fragmented
Sport,gymnastics
Sports fan,aficionado
Spotless,immaculate
Spouse,polygamist
Spread,centerfold
,centrefold
,distribute
Sprinkling,scattering
Spur-of-the-moment,unprepared
Staggering,astounding
,stupefying
Stairway,backstairs
Stalemated,deadlocked
Stamp,stereotype
Standard,touchstone
Standard pressure,atmosphere
Standby,understudy
Standing,prominence
Stargazer,astronomer
Starred,asterisked
State of,friendship
Stationery,letterhead
Steady,sweetheart
Steamroller,juggernaut
Stenographer,amanuensis
Stepping down,abdication
Sterile,uninspired
Sterility,barrenness
Sternness,strictness
Sternum,breastbone
Sticking,projecting
,protruding
Still,distillery
,motionless
Stimulation,activation
Stirred,stimulated
Stock,threadbare
Stop,checkpoint
Stopped,obstructed
Storekeeper,shopkeeper
Stormy,blustering
Straightforward,aboveboard
Straightness,directness
Strain,overextend
Strange,unfamiliar
Stream orchid,chatterbox
Strength,durability
,speciality
Strengthened,reinforced
Stressed,emphasised
,emphasized
Strictly,rigorously
Stripping,uncovering
Stronghold,blockhouse
Strongly,powerfully
Stubborn,bullheaded
Student,seminarian
Study,cogitation
Stunting,aerobatics
Sturdy,inflexible
Style in,journalese
Subcutaneous,hypodermic
Subdivision,subsection
Subject case,nominative
Subjection,conquering
Subjugation,oppression
,repression
Submerged,underwater
Subordinate,subsidiary
Subshrub,periwinkle
Substance,adulterant
,carcinogen
Subtle,perceptive
Suffocating,smothering
Superbly,wondrously
Supercharge,pressurise
,pressurize
Supersonic,ultrasonic
Supervisor,counsellor
Supplement,postscript
Supplication,invocation
Supply,capitalise
Supported,subsidised
,subsidized
Supporter,maintainer
Supposition,assumption
Suppressed,unreleased
Suppression,inhibition
Surrender,capitulate
Surround,circumvent
Surrounded entirely,landlocked
Sweet,confection
,gratifying
Sweet melon,cantaloupe
Swim,backstroke
Swindle,pyramiding
Symbolic,emblematic
Symmetry,regularity
Sympathy,compassion
Symptom,congestion
Symptomatic,diagnostic
Synchronous,coexisting
Syringe,hypodermic
Tableware,silverware
Tactful,diplomatic
Take account,appreciate
Take advantage,capitalise
,capitalize
Talk,generalise
Taxonomic,systematic
Teacher,instructor
,missionary
Teased,titillated
Technical,commercial
Technological,scientific
Teenager,adolescent
Telescope,equatorial
Telling,impressive
,recounting
Telltale,tattletale
Temblor,earthquake
Temperature change,convection
Temple,tabernacle
Temporal relation,chronology
Temptation,enticement
Tendency,propensity
Termination,expiration
Terrified,frightened
Texture,smoothness
Thankless,ungrateful
Theater light,footlights
Thenceforth,thereafter
Thief,pickpocket
Thinker,speculator
Thinness,sparseness
Thorough,exhaustive
Thought,mainstream
Thoughtless,unthinking
Threaten,jeopardise
,jeopardize
Thunder lizard,brontosaur
Tight,compressed
Tightwad,cheapskate
Timbre,coloration
Time of life,pubescence
,schooldays
Time period,millennium
,prehistory
Timely,seasonable
Timing,timeliness
Tiny,diminutive
Toiletry,toothbrush
Tolerably,acceptably
Tongue-tied,incoherent
Tool,instrument
Torch,flashlight
Tormentor,persecutor
Touchingly,poignantly
Tour,enlistment
Tracked vehicle,snowmobile
Tract,fairground
Trade,typography
Trade book,bestseller
Train,housebreak
Trajectory,ballistics
Transaction,operations
Transcendent,surpassing
Transferable,negotiable
Transition,modulation
Transmission,forwarding
,multimedia
Transport,exaltation
Transportation,relocation
Trap,immobilise
,immobilize
Trappings,furnishing
Travel,journeying
Traverse,crisscross
Treatment,discussion
Tremor,aftershock
Trial,visitation
Trilateral,triangular
Trooper,cavalryman
Trouble,difficulty
Troubled,struggling
Trouser,sweatpants
True,admittedly
Truly,rightfully
Trunk,footlocker
Tumbling,acrobatics
Turgidity,flatulence
Turquoise,aquamarine
Twice a year,biannually
Twist,interweave
Twisting,voluminous
Two-party,bipartisan
Two-sided,reversible
Tyrannical,oppressive
Tyranny,absolutism
Ugly,despicable
,disfigured
,horrifying
Ultrasonic,supersonic
Umpire,arbitrator
Unacknowledged,undeclared
Unanswered,unrequited
Unanticipated,unforeseen
Unarmed,barehanded
Unavoidably,inevitably
Unbeatable,invincible
Unbelievable,incredible
Unbelievably,incredibly
Unbend,straighten
Uncertain,ambivalent
,changeable
Uncertainly,unsteadily
Unchallenged,undisputed
Unclear,unreadable
Unclothed,bareheaded
Uncomplimentary,pejorative
Uncontrolled,torrential
Uncorrected,unpunished
Undependable,unreliable
Under attack,vulnerable
Under observation,supervised
Underdeveloped,developing
Understand,sympathize
Understate,trivialise
,trivialize
Undesirable,ineligible
Undiscovered,undetected
,unexplored
Unemotional,phlegmatic
Unencumbered,unburdened
Unequal,inadequate
Unequivocal,definitive
Uneven,mismatched
Unfaithfulness,infidelity
Unfastened,unbuttoned
Unfit,disqualify
Unfriendliness,aggression
Unhealthful,pathogenic
,unsanitary
Unify,amalgamate
Uninterested,dismissive
Uninterrupted,continuous
United,coalescing
Universe,population
Unjust,actionable
Unlikely,improbable
Unmarked,overlooked
Unmerited,undeserved
Unnerving,formidable
Unpick,unscramble
Unplug,disconnect
Unpredictability,volatility
Unreal,artificial
Unrealistic,chimerical
Unrequited,unanswered
Unrestricted,unmodified
Unrighteousness,dishonesty
Unruly,boisterous
Unselfishness,generosity
Unshod,barefooted
Unskilled,amateurish
Unsound,fallacious
Unsparingly,scathingly
Unstable,precarious
Unsteady,flickering
,shuddering
Untied,unfettered
Untruthful,mendacious
Unusually,remarkably
Unworkable,infeasible
,unfeasible
Upheaval,turbulence
Uplift,intoxicate
Upset,overturned
,unexpected
Urchin,ragamuffin
Using or providing,electrical
Using or skilled,analytical
Utility,usefulness
,waterworks
Utterance,exclaiming
Validity,robustness
Value,appreciate
,importance
Variety,assortment
,miscellany
Venerating,respectful
Verb,infinitive
,participle
,transitive
Version,adaptation
Vest,undershirt
Vestment,pontifical
Via media,compromise
Video,television
View,background
,foreground
Viewpoint,standpoint
Vigilantly,watchfully
Village,settlement
Vindictive,revengeful
Violence,fierceness
Visible,telescopic
Visual aspect,appearance
Vitamin G,riboflavin
Vote,referendum
Vulnerable,endangered
,threatened
Walk,ambulatory
Walker,pedestrian
Wanton,unprovoked
Warning,admonition
,admonitory
Warp,deflection
Warrant,imprimatur
Wary,suspicious
Wash,laundering
Waste,boondoggle
,neutralise
Wasted,cadaverous
,squandered
Wasteful,uneconomic
Watching,observance
Wavering,hesitation
Weakening,enervating
Weakness,enervation
Weaponry,ammunition
Weather,conditions
Well-advised,considered
Western,occidental
Wheeled vehicle,skateboard
White goods,dishwasher
Wickedness,sinfulness
Width,narrowness
Wild,groundless
,passionate
Wilful,headstrong
Wilfulness,unruliness
Willing,consenting
Wind gauge,anemometer
Windiness,breeziness
Winding,meandering
Window,clerestory
Wingless,flightless
Winning,victorious
Winsomely,engagingly
With few mistakes,accurately
Withdrawal,detachment
Withhold,immobilise
,immobilize
Without doubting,implicitly
Woman,bridesmaid
,girlfriend
Woman hater,misogynist
Wont to,accustomed
Wood rabbit,cottontail
Word form,descriptor
Wordbook,vocabulary
Work,employment
,handicraft
,specialise
Work time,turnaround
Workout,exercising
Workplace,laboratory
,lumberyard
,roundhouse
Worrying,disturbing
,perturbing
Worthy,creditable
Wound,laceration
Write down,transcribe
Writer,biographer
,journalist
Written explanation,commentary
Wrongdoer,delinquent
Wrongdoing,misconduct
Yank,northerner
Yellow green,chartreuse
Abandoned,uninhibited
Abhorrence,abomination
Ably,competently
Abortion,miscarriage
Absolute,inalienable
Absorbing,fascinating
Abstainer,teetotaller
Abstract,ideological
Accenting,emphasizing
Accidental,inadvertent
Accomplishment,achievement
Account,explanation
Accountant,comptroller
Accrued,accumulated
Accumulation,aggregation
Acknowledgement,recognition
Acquaint,familiarise
,familiarize
Acquaintance,familiarity
Acquisition,inheritance
,moneymaking
,procurement
Acting,reenactment
Actualisation,realization
Actuality,genuineness
Adapt,accommodate
Adaptation,acclimation
Adaptive,reconciling
Additive,incremental
Adjacent,neighboring
Adjective,comparative
Adjust,acclimatise
,acclimatize
,synchronize
Admit,accommodate
,acknowledge
Admittedly,confessedly
Advance,improvement
Advanced,progressive
Adventurer,mountaineer
Adverse,unfavorable
Advertising,publicizing
Advocate,libertarian
Aegis,breastplate
Agent,stockbroker
Aggressive,belligerent
Aggressiveness,bellicosity
Agreement,arrangement
,concurrence
,concurrency
,conformance
Airing,ventilation
Airy,impractical
Alcoholism,inebriation
Aligning,orientating
Allow,appropriate
Allowable,permissible
Alone,exclusively
Alternate,replacement
Always,perpetually
Amazing,astonishing
Ambitious,challenging
Amendable,correctable
Amiss,imperfectly
Amplification,elaboration
Amused,entertained
Amusing,interesting
Anaesthetise,anesthetize
Anarchy,lawlessness
Angry,smouldering
Annihilating,devastating
Annoyance,displeasure
Anorak,windbreaker
Antecedent,preexisting
Anthropology,archaeology
Anticipation,expectation
Apathetic,indifferent
Apogee,culmination
Apologise,rationalise
,rationalize
Application,lubrication
Apprehension,trepidation
Aqueous,sedimentary
Arch,mischievous
,patronising
,patronizing
Archer,sagittarius
Ardent,impassioned
Arguing,controversy
Argumentative,quarrelsome
Arrange,alphabetise
,alphabetize
,synchronise
Arrant,unmitigated
Arresting,sensational
Arrogance,haughtiness
Articulation,enunciation
Artificially,unnaturally
Artist,illustrator
As if,deliriously
Ascription,attribution
Aside,parenthesis
Asphyxiation,suffocation
Asserting,declarative
Associate,interrelate
,participant
Astronomer,cosmologist
Athlete,sportswoman
Atmosphere,anticyclone
Attach,agglutinate
Attendant,concomitant
Attended,accompanied
Attitude,irreverence
,paternalism
Attraction,gravitation
Attractively,beautifully
Audacious,adventurous
Authenticity,genuineness
Authorisation,empowerment
Authoritarian,dictatorial
Authoritative,influential
Authority,connoisseur
Auto,convertible
Autonomous,independent
Available,addressable
Avowal,affirmation
,affirmative
Awaited,anticipated
Awful,frightening
,frightfully
,unspeakable
Back-to-back,consecutive
Balance,equilibrium
Balking,intractable
Banger,firecracker
Baptism,christening
Barrage,bombardment
Base,cornerstone
Basically,essentially
Bearing,comportment
Beatification,blessedness
Beautiful,picturesque
Beefsteak,porterhouse
Beheaded,decapitated
Believer,colonialist
,imperialist
Belittling,deprecating
,deprecatory
Belligerency,hostilities
Bellyache,stomachache
Bewilderingly,confusingly
Bewilderment,obfuscation
Beyond doubt,indubitable
Bite,refreshment
Bitter,acrimonious
Biweekly,fortnightly
Black,unfortunate
Blasphemy,desecration
Blatant,conspicuous
Bleeder,hemophiliac
Bleeding,haemorrhage
Blend,intermingle
Blended,homogenised
,homogenized
Blessing,benediction
Blind,unreasoning
Blood disease,haemophilia
Bloodcurdling,nightmarish
Blotted out,obliterated
Blubber,avoirdupois
Blue,downhearted
Blurb,endorsement
Boding,premonition
Body,consistency
,immigration
Boggle,flabbergast
Bombshell,thunderbolt
Book lover,bibliophile
Booming,flourishing
Bound,apprenticed
,constipated
Bounteously,plentifully
Boxer,heavyweight
Brain doctor,neurologist
Brainchild,inspiration
Branch,bifurcation
,subdivision
Breathing,respiration
Brief,abbreviated
Bright,brilliantly
,intelligent
Brilliant,magnificent
Broadcast,circularise
,disseminate
Brokenhearted,heartbroken
Browned off,exasperated
Brush,contretemps
,undergrowth
Budding,undeveloped
Builder,constructor
Building,observatory
,planetarium
,schoolhouse
Bunch,agglomerate
Business,partnership
Business relation,competition
Cake,gingerbread
Calculation,computation
Calling together,convocation
Calming,appeasement
Camaraderie,comradeship
Camping,bivouacking
Candidacy,campaigning
Candy,marshmallow
Canned,transcribed
Capitalist,materialist
Capsule,abridgement
,encapsulate
Captivation,fascination
Care,babysitting
,maintenance
Carry,backpacking
Castration,expurgation
Casual,unconcerned
Catching,contracting
Causal factor,determinant
Caution,carefulness
Cease,discontinue
Celebrity,personality
Center,concentrate
Central,fundamental
,switchboard
Centralise,concentrate
Ceremony,formalities
Certificate,credentials
Chagrin,humiliation
Chagrined,embarrassed
Chain,concatenate
Chance,opportunity
,probability
Changeableness,variability
Changed,transformed
Chaos,pandemonium
Character,superscript
Cheap,inexpensive
Cheat,gerrymander
Chip,splintering
Choice,alternative
Christian,communicant
Churchgoer,parishioner
Circular file,wastebasket
Classifiable,distinctive
Classified,categorised
,categorized
Classless,egalitarian
Clavier,harpsichord
Clear,crystallise
,crystallize
,translucent
Clerking,bookkeeping
Climbing nightshade,bittersweet
Clock,chronometer
Clogging,obstructive
Closefisted,tightfisted
Closeness,furtiveness
Clothed,caparisoned
Clotting,coagulation
Clumsiness,awkwardness
Coach,conditioner
Coalesced,amalgamated
Coincidence,conjunction
Cold,unconscious
Collaborator,confederate
Collector,accumulator
Colorful,psychedelic
Combative,contentious
Combination,compounding
Combustible,inflammable
Come close,approximate
Come into being,materialise
,materialize
Comfort,convenience
Comforter,sympathiser
,sympathizer
Coming,approaching
Command,requisition
Commerce,importation
Commit,hospitalise
,hospitalize
Commodity,exportation
Communicator,broadcaster
Compensated,remunerated
Competence,proficiency
Competent,workmanlike
Completed,consummated
Component part,constituent
Compose,anthologise
,anthologize
Comprehended,appreciated
Compression,contraction
Compulsively,obsessively
Computation,calculation
Computing,calculation
Comradeship,camaraderie
Concentration,compactness
,compression
Concerted,cooperative
Concise,telegraphic
Condensation,compression
Condenser,capacitance
Confirm,corroborate
Confused,disoriented
,unconnected
Confusion,distraction
Conjecture,speculation
Connection,association
Connective,conjunctive
Conscientious,painstaking
Consciousness,sensibility
Consequence,aftereffect
Consequently,accordingly
Consider,contemplate
,premeditate
Considerable,appreciable
Consistent,homogeneous
Conspicuously,prominently
Constant,coefficient
Constituted,established
Constitution,composition
Construct,manufacture
Consume,cannibalise
,cannibalize
Contest,cliffhanger
,competition
Contingency,eventuality
Continuation,protraction
Continuity,persistence
Continuously,ceaselessly
,incessantly
,unceasingly
Contract,declaration
,foreshorten
Contradictory,conflicting
,confounding
Contribution,benefaction
Controlled,disciplined
Convenience,contraption
,contrivance
Conventional,traditional
Convert,proselytise
,proselytize
Conviviality,merrymaking
Cooperate,collaborate
Copy,duplication
Coquettish,flirtatious
Cord,clothesline
Cordial reception,hospitality
Correspondence,parallelism
Cosmetic,highlighter
Countenance,physiognomy
Covering,application
,overlapping
Covert,undisclosed
Craft,workmanship
Craftsman,hairstylist
,upholsterer
Craggy,mountainous
Credential,certificate
Creditably,respectably
Crispness,brittleness
Crush,infatuation
Culpable,blameworthy
Culprit,perpetrator
Cultivation,aquaculture
Curing,solidifying
Curio,collectable
,collectible
Current,circulating
Curtailment,suppression
Custodian,conservator
Cut of meat,hindquarter
Cynical,distrustful
Damaged,discredited
Damages,restitution
Damaging,destructive
,detrimental
,prejudicial
Data,information
Day of remembrance,anniversary
Dead,inoperative
,insensitive
Deaf,indifferent
Dealing,transaction
Dealt out,apportioned
Debased,adulterated
Debasement,degradation
Debatable,problematic
Decay,deteriorate
Deceitfully,dishonestly
Decent,respectable
Deciding,determining
Decoration,centerpiece
,centrepiece
Decreasing,diminishing
Dedicated,consecrated
Deduction,implication
Deductive,inferential
Deep,inscrutable
Defamatory,denigrating
Defeat,frustration
Defeated,discomfited
Defect,shortcoming
Defender,firefighter
Definitive,determinate
Deflated,crestfallen
Deftly,dexterously
Delineate,represented
Delinquency,dereliction
Demand,necessitate
,requirement
Demeaning,humiliating
Demeanor,impropriety
Demobilization,disarmament
Demolition,destruction
Demoralised,discouraged
Demoralising,dispiriting
Demoralized,pessimistic
Denomination,appellation
,designation
Dependability,reliability
Depression,despondency
Deprive,expropriate
Derelict,dilapidated
Dereliction,delinquency
Derived,plagiarised
,plagiarized
Describable,expressible
Desegregation,integrating
,integration
Deserts,comeuppance
Desiccation,dehydration
Desire,materialism
Desolation,devastation
Despair,desperation
Destroyer,annihilator
Destructive,cataclysmic
Detectable,perceptible
Determinedly,ambitiously
Devastation,destruction
Device injects fuel,afterburner
Devising,cartography
Diagnostic,symptomatic
Diagnostician,pathologist
Diagrammatically,graphically
Different,contrasting
Differentiated,specialised
,specialized
Differentiation,distinction
Difficult,troublesome
Difficult to analyze,complicated
Digest,compilation
Digital computer,workstation
Diligent,persevering
Direct,orchestrate
Direction,counselling
,instruction
Directly,immediately
Disabled,handicapped
Disagreement,discrepancy
Disassembly,dismantling
Disaster,catastrophe
Disbelief,incredulity
Disbelieving,incredulous
Discouraged,demoralised
,demoralized
Discovered,ascertained
Discreet,circumspect
Discrimination,favouritism
Disenchantment,disillusion
Dishonest,corruptible
Dishonestly,deceitfully
Dishonor,corruptness
Disintegration,dissolution
Disk shape,circularity
Dislike,disapproval
Disloyal,unpatriotic
Dismantle,disassemble
Disorder,instability
Dispersion,dissipation
Displacement,supplanting
Disposition,temperament
,willingness
Disrespect,discourtesy
Disruption,dislocation
Dissatisfied,disgruntled
Dissemination,circulation
Dissolution,adjournment
,dissipation
Distinction,preeminence
Distinctive feature,peculiarity
Distortion,deformation
Distraught,overwrought
Disturbed,maladjusted
Disturbing,distressing
Divisor,denominator
Doctor,abortionist
Doctrine,nationalism
Doggedly,tenaciously
Dogmatist,doctrinaire
Dolefully,sorrowfully
Domestic,housekeeper
Dominant,controlling
Dominating,overlooking
Dormant,hibernating
Doubt,uncertainty
Draftsman,draughtsman
Driven,involuntary
Drop,deteriorate
Drug,anaesthetic
Drunk,intoxicated
Dubious,unconvinced
Dull,unsaturated
Duplicator,photocopier
Duration,continuance
Dwelling,condominium
Dyspepsia,indigestion
Earful,castigation
Earner,breadwinner
Earnestness,seriousness
Ease,informality
Easy,comfortable
Economic theory,consumerism
Editor,anthologist
Education,instruction
Effect,consequence
,precipitate
Effective,efficacious
Efficaciously,effectively
Elaborately,intricately
Electric,galvanising
,galvanizing
Electrical device,transformer
Elegance,courtliness
Embarrassment,bashfulness
Embodiment,incarnation
Emit,scintillate
Empirical,existential
Employee,salesperson
Empty,meaningless
Enabling,sanctioning
Enclose,encapsulate
Encompassing,surrounding
Encouragement,instigation
Encroaching,trespassing
Energy,electricity
Enervated,debilitated
Enforced,implemented
Engineering school,polytechnic
Enjoyable,pleasurable
Enlightening,informative
Enlisting,recruitment
Enough,sufficiency
Enquire,investigate
Enroll,matriculate
Enter,participate
Enthusiast,backslapper
Enthusiastic,evangelical
Episode,installment
Epistemology,methodology
Equality,equivalence
Equivocally,ambiguously
Erratic,quicksilver
Essential,requirement
,substantive
Establish,demonstrate
Established,constituted
,naturalized
Establishment,institution
Estimate,underrating
Eternal,everlasting
Euphemistic,inoffensive
Eventuality,contingency
Everywhere,universally
Evidence,testimonial
Evident,discernible
Evocative,reminiscent
Evolution,development
Exacerbating,aggravating
Exasperating,infuriating
Exasperation,aggravation
Excessive,extravagant
Exchangeable,replaceable
Excruciatingly,agonizingly
Excusable,justifiable
Execution,crucifixion
,performance
Exercise,utilisation
,utilization
Exhibiting or caused,radioactive
Exhilarating,stimulating
Exile,deportation
Exoneration,vindication
Expansion,enlargement
Expectation,possibility
Expedience,opportunism
Expedition,exploration
Expeditiously,efficiently
Expert,antiquarian
,genealogist
Expiry,termination
Exploitation,colonialism
Exploratory,preliminary
Exposed,unprotected
Expressible,describable
Extension,propagation
Exterminated,annihilated
Extortionist,blackmailer
Extra,unscheduled
Extravagant,spendthrift
Extremely,exceedingly
Extricate,disentangle
Exuberantly,expansively
Fable,fabrication
Fabric,herringbone
Factory farm,agriculture
Faculty member,academician
Fading,attenuation
Failure,malfunction
Falsely,incorrectly
Falseness,insincerity
Falteringly,uncertainly
Famous,illustrious
Fantastic,unrealistic
Far-right,reactionary
Farm out,subcontract
Fascinating,captivating
,enthralling
Fascination,captivation
,enchantment
Fast,accelerated
Feasible,practicable
Feast of Booths,tabernacles
Federation,confederacy
Feeling,ambivalence
,ingratitude
,unhappiness
Feeling you have,hopefulness
Fertilization,pollination
Fiercely,ferociously
Fighter,interceptor
Figuration,symbolising
,symbolizing
Figure,equilateral
Final,unalterable
Fine,exquisitely
Finish,cultivation
,destination
Firm,corporation
,steadfastly
Fitful,interrupted
Flat,categorical
Flooded,overflowing
Flowing,aerodynamic
,streamlined
Folly,foolishness
Fomentation,instigation
Forbidding,threatening
Forced,constrained
Forebear,grandparent
Forecasting,foretelling
Foreign policy,imperialism
Foreordained,predestined
Forerunner,predecessor
Foreseeable,predictable
Foreshadowing,adumbration
Forgery,counterfeit
Forgoing,forswearing
Forgotten,disregarded
Formidable,redoubtable
Formulation,boilerplate
,preparation
Forsaking,abandonment
Forthcoming,extroverted
Foul,contaminate
Fracas,altercation
Fractional,fragmentary
Fractiously,querulously
Fraternity,brotherhood
Freak,monstrosity
Free-enterprise,competitive
Free-living,independent
Freethinking,rationalism
Fresh,invigorated
Fretful,complaining
Friend,protagonist
Friendliness,amicability
Friendly,neighbourly
Frozen,frostbitten
Fruit tree,pomegranate
Fuel,combustible
Fullness,infestation
Function,exponential
Function word,preposition
Functional,operational
,serviceable
Fundamental,rudimentary
Furnace,incinerator
Fusion,unification
Futile,ineffectual
Future,prospective
Gaiety,playfulness
Garden cart,wheelbarrow
Gardening,landscaping
Gathering,convocation
Gauze,cheesecloth
General assembly,legislature
General location,whereabouts
General-purpose bomb,blockbuster
Generalisation,abstraction
Generalise,extrapolate
Genetic,transmitted
Gestate,preconceive
Gibberish,abracadabra
Gimmick,thingamajig
Given,presumption
Gladdened,exhilarated
Glamorize,romanticise
,romanticize
Glorious,resplendent
Good,beneficence
,respectable
Government,authorities
,legislating
Government building,chancellery
Government officials,bureaucracy
Greatest,superlative
Grim,unrelenting
Grocery store,supermarket
Grouch,misanthrope
Grow,overproduce
,proliferate
Growth,suppression
Guardianship,safekeeping
Guess,approximate
,speculation
,supposition
Guiding,directional
Guilt,culpability
Habit,cleanliness
Hall,antechamber
Hand tool,screwdriver
Happenstance,coincidence
Happiness,contentment
Hardness,callousness
Harmonious,symmetrical
Harmony,concordance
Hasty,precipitous
Hawk,mortarboard
Healing,therapeutic
Healthy,intelligent
,levelheaded
,respectable
Heartless,hardhearted
Helpful,stabilising
,stabilizing
High,luxuriously
High quality,superiority
Holder,candlestick
Hole,countersink
,perforation
Homeowner,householder
Honored,prestigious
Honoree,academician
However,nonetheless
Hurtful,deleterious
Hypnotic,mesmerizing
Idealism,romanticism
Identification,recognition
Ill-timed,inopportune
Imagery,imagination
Imaginable,conceivable
Imbalance,instability
Impatience,intolerance
Impediment,obstruction
Impetuously,impulsively
Imply,incriminate
Important,significant
Impossible,unthinkable
Imprecation,malediction
Imprison,incarcerate
Improbable,implausible
Improvement,development
,reformation
Impulsively,impetuously
Impure,bastardised
,bastardized
Impute,internalize
Inadvertently,unknowingly
,unwittingly
Inappropriate,incongruous
Inauspicious,unfortunate
,unpromising
Incidental,inessential
Incitement,exhortation
Inclination,favouritism
Incompatibility,incongruity
Incompetent,unqualified
Incorporeal,disembodied
Incursion,penetration
Indecency,impropriety
Indefensible,unwarranted
Indefinable,unspeakable
Independent,commutative
,nonpartisan
Indescribable,indefinable
Indescribably,unutterably
Indifference,nonchalance
Individualise,personalise
,personalize
Indivisible,inseparable
Industry,manufacture
Inescapable,unavoidable
Inevitably,inescapably
,necessarily
,unavoidably
Inexpedient,inadvisable
Inferential,connotative
Inferior,substandard
Infiltration,percolation
Infinite,innumerable
Inflammation,tonsillitis
Inflation,pompousness
Information science,cybernetics
Informative,instructive
Infotainment,documentary
Infringement,misdemeanor
Ingraining,inculcation
Ingratiating,insinuating
Initiate,enlightened
Innocence,artlessness
,naturalness
Innuendo,insinuation
Inoculating,vaccinating
Inoculation,vaccination
Inoffensive,euphemistic
Inquirer,interviewer
Inquiring,questioning
Insane,certifiable
,harebrained
Inseparable,indivisible
Insert,intersperse
Insertion,transfusion
Insignificant,unimportant
Instructive,educational
,explanatory
Instrumental,subservient
Insurmountable,insuperable
Intake,consumption
Integrate,desegregate
,incorporate
Intellectual,synthesizer
Intelligibility,readability
Intensifying,heightening
Interactive,synergistic
Interjection,ejaculation
Interrogation,inquisition
Interruption,punctuation
Intersection,convergence
Intoxication,drunkenness
Intricately,elaborately
Inventive,imaginative
Inveterate,chronically
Invisible,camouflaged
Irreproachably,blamelessly
Irreverent,impertinent
Irritation,provocation
Isolated,quarantined
Issue,publication
Iterative,repetitious
Jewelry maker,silversmith
Jointed,articulated
Jokingly,facetiously
Jubilation,celebration
Judgment,objectivity
Judicial admission,stipulation
Juggernaut,steamroller
Jump,parachuting
Jumpiness,nervousness
Jumping-off point,springboard
Junction,conjugation
,interchange
Juxtaposition,collocation
Keen,penetrating
Kill,assassinate
,electrocute
Kill off,exterminate
Killer,executioner
Kindergartener,preschooler
Kindliness,helpfulness
Kindly,sympathetic
Kinship,brotherhood
Knowing,intentional
Labor,confinement
,overworking
,proletariat
,undertaking
Lacking,nonexistent
Lamp,streetlight
Land,archipelago
Language,terminology
Lapse,backsliding
Large,magnanimous
Largess,magnanimity
Larva,caterpillar
Law enforcement,vigilantism
Lay over,superimpose
Lead,necessitate
Leaky,incontinent
Learned,conditioned
Learning,acquisition
,scholarship
Leech,bloodsucker
Legal document,arraignment
,impeachment
Legal status,citizenship
Legibility,readability
Leisure,vacationing
Lettering,inscription
Leveling,demolishing
Liable,responsible
,susceptible
Liberate,enfranchise
Liberated,emancipated
Lift,countermand
Light,fluorescent
,luminescent
Lighted,illuminated
Lightheartedness,insouciance
Lightning,thunderbolt
Likeness,resemblance
Limit,demarcation
Limitation,restriction
Limiting,restricting
,restrictive
Lineman,electrician
Load,consignment
,encumbrance
Local department,corrections
Locating,positioning
Look into,investigate
Lookout,observatory
Lost,preoccupied
Lottery,sweepstakes
Love,benevolence
Low-level,subordinate
Lower status,inferiority
Lucid,transparent
Luckily,fortunately
Lucrative,moneymaking
Lukewarm,halfhearted
Madly,frantically
Magnetic,charismatic
Mainly,principally
Malediction,imprecation
Maleness,masculinity
Malignity,malevolence
Malleability,flexibility
Maltreatment,persecution
Manage,superintend
Manner,informality
Marcher,infantryman
Marital,matrimonial
Mark,commemorate
,fingerprint
Masonry,bricklaying
Mastermind,choreograph
Matched,competitive
Maudlin,sentimental
Meaning,connotation
Meanness,beastliness
Means,wherewithal
Measurement,observation
Measuring instrument,seismograph
,thermometer
Mechanical device,carburettor
Mediation,arbitration
,matchmaking
Medical instrument,stethoscope
Medical science,orthopedics
Medicine,diagnostics
,gynaecology
Meeting,socialising
,socializing
Memory,remembering
Mensuration,measurement
Mental illness,megalomania
Mercifulness,forgiveness
Metabolism,respiration
Middle,intervening
Middle class,bourgeoisie
Minus,subtraction
Minutes,proceedings
Mischievousness,naughtiness
Misdeed,misbehavior
Misleadingly,deceptively
Mistakenly,erroneously
Mistiming,anachronism
Misunderstand,misconstrue
Mixed,interracial
Monstrously,grotesquely
Mood,subjunctive
Moralist,egalitarian
Moreover,furthermore
Morgue,crematorium
Motion,gesticulate
Motor,centrifugal
Motor vehicle,bloodmobile
Motto,catchphrase
Mourning,bereavement
Movement,approaching
Much,practically
Multiplication,quadrupling
Municipality,townspeople
Musical composition,realisation
Musician,accompanist
,clarinetist
Musket,blunderbuss
Myopic,nearsighted
Mysteriously,cryptically
Naive,uninitiated
Naked,defenseless
Naming,appointment
Narcissistic,egotistical
Narrator,storyteller
Narrow-minded,opinionated
Natural,instinctive
Naturalness,spontaneity
Navel,bellybutton
Near that time,thereabouts
Neglectful,inattentive
Neutrality,disinterest
Never-say-die,indomitable
Next-to-last,penultimate
Nobility,aristocracy
Nonpayment,delinquency
Nonreligious person,freethinker
Nonrepresentational,geometrical
Not capitalistic,socialistic
Not carnivorous,herbivorous
Not concentrated,distributed
Not direct,alternating
Not empirical,theoretical
Not euphonious,cacophonous
Not female,androgynous
Not generative,consumptive
Not hardhearted,softhearted
Not herbivorous,carnivorous
Not heuristic,algorithmic
Not living,nonresident
Not multilingual,monolingual
Not predicative,attributive
Not profound,superficial
Not submissive,domineering
Note,distinction
Notice,acknowledge
Noticeably,perceptibly
Nullified,invalidated
Numbering,enumeration
Nutriment,nourishment
Obedient,acquiescent
Obliging,complaisant
Obliteration,eradication
Observer,commentator
Occupation,accountancy
Oculist,optometrist
Off-putting,displeasing
Offensively,obnoxiously
Official recognition,approbation
Older,experienced
Oldster,centenarian
Opalescence,iridescence
Opening,possibility
Operable,practicable
Operation,angioplasty
,functioning
,vivisection
Operator,telegrapher
Opposite number,counterpart
Optical phenomenon,diffraction
Optimistic,affirmative
Orator,rhetorician
Oratory,declamation
Order,systematize
Ordinary,nondescript
Organic compound,hydrocarbon
Organic process,segregation
Organize,rationalise
Organizer,coordinator
Orthogonal,rectangular
Otherwise,differently
Out of stock,unavailable
Outcast,untouchable
Outgoing,forthcoming
Outrage,indignation
Outsmart,outmaneuver
Outstrip,outdistance
Overdone,exaggerated
Overly,excessively
Oversight,supervising
,supervision
Overt,undisguised
Overture,preliminary
Ownership,proprietary
Pacifier,conciliator
Painted,whitewashed
Pansy,milquetoast
Parallel,synchronous
Pardon,forgiveness
Particular,exceptional
Pass,communicate
Passing,perfunctory
Passion,infatuation
Passive resistance,nonviolence
Password,countersign
Past,prehistoric
Patience,forbearance
Patriot,nationalist
Patriotism,americanism
,nationalism
Patterned advance,progression
Pave,cobblestone
Payable,collectible
Pediatric medicine,paediatrics
Penmanship,calligraphy
Perilously,dangerously
Periodic,oscillating
Permanence,immortality
Permeation,carbonation
Perniciously,insidiously
Person engaged,businessman
Person who studies,adjudicator
Perturbation,disturbance
Philology,linguistics
Philosophical theory,determinism
,rationalism
Philosophy,metaphysics
Physical condition,abnormality
,anaesthesia
,hypothermia
Physical phenomenon,electricity
,interaction
Physics,aeronautics
,electronics
Picture,chiaroscuro
,delineation
Picture taking,photography
Picturing,envisioning
Pigment,chlorophyll
,watercolour
Pile,agglomerate
Piles,haemorrhoid
Pioneer,trailblazer
Pit viper,rattlesnake
Pitiless,remorseless
Pitted,honeycombed
Pitting,indentation
Placement,composition
Plague,infestation
Plain,featureless
Plaintiff,complainant
Planetary,terrestrial
Planted,naturalised
Platitude,commonplace
Plaudit,acclamation
Player,participant
Pleasurably,deliciously
Plight,predicament
Plotter,conspirator
Plundering,depredation
Podiatrist,chiropodist
Point out,remonstrate
Pointless,superfluous
Policy,containment
Politely,courteously
Poll,circularise
,circularize
Pompous,ceremonious
Portray,impersonate
Pose,affectation
Position,perspective
,studentship
Positive,irrefutable
Possession,liabilities
Posterity,descendants
Pour,regurgitate
Poverty,destitution
Practicability,feasibility
Practice,cannibalism
,consultancy
,cooperation
,cosmetology
Praise,superlative
Praiseworthy,commendable
Preceding,preparatory
Precursor,predecessor
Predictable,foreseeable
Prediction,forecasting
Predisposition,sensitivity
Premeditation,forethought
Premonition,forewarning
Preparation,formulation
Prerequisite,requirement
Present,demonstrate
Presentation,performance
Preserve,refrigerate
President,chairperson
Press,compressing
Prevalent,predominant
Preventive,prohibitive
Prim,puritanical
Privacy,concealment
Privilege,prerogative
Prize,scholarship
Prizefighter,lightweight
Procedure,indirection
Proceeding,foreclosure
Prodigal,spendthrift
Prodigious,exceptional
Product,merchandise
Profane,blasphemous
Profession,businessmen
Program,spreadsheet
Promotion,advancement
,advertising
Promptness,punctuality
Proper,appropriate
Prophetic,apocalyptic
,premonitory
Proprietary,copyrighted
,trademarked
Proscription,prohibition
Prospect,expectation
Protraction,lengthening
Prune,rationalize
Psychic,clairvoyant
Public presentation,performance
Publicizing,advertising
Published,promulgated
Punctuation,parenthesis
Pupil,schoolchild
Pursuance,prosecution
Qualification,eligibility
,reservation
Qualified,conditional
Quality of,domesticity
Question,interrogate
Quiet,tranquility
,tranquilize
Randomly,arbitrarily
,haphazardly
Rank,seventeenth
Ravage,depredation
Re-explain,reinterpret
Readying,preparation
Reason,rationality
Rebellious,disaffected
Receipt,acknowledge
Recipient,beneficiary
Reciprocation,interchange
Reclamation,reformation
Recognise,distinguish
Recognition,realisation
,realization
Recollection,remembrance
Reconstitute,restructure
Record,immortalise
,immortalize
,memorabilia
Recreation,refreshment
Redeemable,recoverable
Refereeing,officiating
Refined,gentlemanly
Reform-minded,progressive
Regard,compliments
Regularity,orderliness
,periodicity
Regulate,standardise
,standardize
Regulation,devaluation
Rehabilitation,reclamation
Reign,sovereignty
Relative tendency,sociability
Relief,alleviation
Remember,commemorate
Remorse,compunction
Remorselessly,mercilessly
Removal,abstraction
Remunerated,compensated
Renascence,renaissance
Renunciation,repudiation
Repetition,reiteration
Replacement,permutation
Representation,diagramming
,histrionics
Representative,allegorical
,assemblyman
,congressman
Reproduce,regurgitate
Reproduction,replication
Reproductive,procreative
Reproving,admonishing
Request,application
Requital,retribution
Resident,suburbanite
Resistance,underground
Resource,imagination
Respectable,presentable
Respectful,deferential
Responsible,accountable
Restaurant,coffeehouse
Restless,unsatisfied
Restore,reestablish
Retail store,marketplace
Retrace,reconstruct
Return,restoration
Revenge,retaliation
Reverie,daydreaming
Review,revaluation
Revive,resuscitate
Revived,revitalised
,revitalized
Rich person,billionaire
,millionaire
Riddance,elimination
Ridge,corrugation
Ridiculous,nonsensical
Ridiculously,ludicrously
Rightness,correctness
Ring,reverberate
Risky,speculative
Roadway,carriageway
Rock,outcropping
Root,horseradish
Rough,approximate
Rounded,cylindrical
Rubber-necking,sightseeing
Rule,predominate
Rumpled,dishevelled
Rural regions,countryside
Rustic,countrified
Sacredly,religiously
Satisfaction,fulfillment
Saving,deliverance
Scepticism,agnosticism
Scheduling,programming
Scheming,calculating
Scholar,philosopher
Science,linguistics
,mathematics
Score,orchestrate
Scout,reconnoiter
,trailblazer
Scrawny,underweight
Script,handwriting
Scrutiny,examination
Sealed,irrevocable
Search,exploration
Searching,exploratory
Secret,clandestine
Secure,impregnable
Sedative-hypnotic,barbiturate
Self-contradictory,paradoxical
Self-examining,introverted
Self-generated,spontaneous
Self-government,sovereignty
Self-satisfaction,complacence
,complacency
Self-seeker,opportunist
Selling,bootlegging
,syndication
Send,interrogate
Sender,transmitter
Separate,distinguish
Separatism,segregation
Sequence,combination
Seriousness,earnestness
Settlement,liquidation
Shake,handshaking
Shame,humiliation
Shamelessly,unashamedly
Shareholder,stockholder
Shatterproof,unbreakable
Sheer,transparent
Shelf,mantelpiece
Shocking,disgraceful
Shopkeeper,storekeeper
,tobacconist
Shortening,contraction
Shorthand,stenography
Shortness,brusqueness
Showiness,flamboyance
Shrinkage,shoplifting
Shrub,honeysuckle
Signed,autographed
Signer,cosignatory
Significance,implication
Significant,substantial
Significantly,importantly
Single-handed,unsupported
Skate,rollerblade
Skill,acquirement
,showmanship
Skillfulness,versatility
Skulking,malingering
Sledding,tobogganing
Sleeplessness,wakefulness
Sloppy,waterlogged
Slowing,retardation
Small boat,cockleshell
Smash hit,blockbuster
Smothering,suffocating
Snake,constrictor
Sneaky,underhanded
Social control,enforcement
Socialization,cultivation
Soft,qualitative
Solace,consolation
Soldier,paratrooper
,territorial
Somnambulist,sleepwalker
Sophistication,edification
Sordid,acquisitive
Soundlessly,noiselessly
Space,compartment
Sparkle,scintillate
Spatter,splattering
Specialist,anesthetist
,radiologist
Speech act,description
Speed,amphetamine
Spell,incantation
Spending,expenditure
Splendidly,excellently
Sprawl,conurbation
Spread,counterpane
Spreader,broadcaster
Sprouting,germination
Squatter,homesteader
Staging,scaffolding
Standardisation,calibration
State of,omnipotence
,omniscience
Statistic,demographic
Statute law,legislation
Sterility,infertility
Stinginess,selfishness
Stockholder,shareholder
Stomach,breadbasket
Stop,discontinue
Storage,warehousing
Stormy,tempestuous
Striking,outstanding
,spectacular
Stubbornly,obstinately
Study,contemplate
Stuff,overindulge
Stupefied,dumbfounded
Stylish,fashionable
Stylist,hairdresser
Subjection,subjugation
Subscriber,contributor
Subsidiary,subordinate
Substantial,significant
Substitute,alternative
Substitution,replacement
Subtraction,withholding
Succession,alternation
Succinctness,conciseness
Suddenly and rapidly,explosively
Suit,accommodate
Superbly,wonderfully
Superficiality,shallowness
Superior,outstanding
Supplier,distributor
Supply,computerise
,computerize
,headquarter
Support,buttressing
,reassurance
,sponsorship
,subsistence
Supporter,cheerleader
Supporting,encouraging
Suppose,hypothesise
,hypothesize
Supposed,conjectural
Supposedly,purportedly
Sure,trustworthy
Surrender,extradition
,resignation
Surround,environment
Susceptible,predisposed
,suggestible
Sweetening,enhancement
Swirl,convolution
Switch,replacement
Syllable,penultimate
Sympathise,commiserate
Synergistic,interactive
Taken,interpreted
Talks,negotiation
Tame,domesticate
Taste,astringency
Teaching,commandment
Teaching aid,audiovisual
Technique,proficiency
Technology,engineering
,railroading
Temperament,disposition
Tempting,tantalising
,tantalizing
Tenacity,persistence
Tendency,inclination
Tense,constricted
Tentative,provisional
Terribly,atrociously
Territorial division,reservation
Testimony,attestation
Theory,possibility
Thereafter,thenceforth
Thinking,explanation
Thoughtful,considerate
Throttle,accelerator
Thrush,nightingale
Thwarting,frustrating
Tie-up,affiliation
Tightfisted,closefisted
Timbre,colouration
Time of life,adolescence
Tip-up,collapsible
Tireless,industrious
Title,entitlement
Too bad,regrettable
Toreador,bullfighter
Torpor,hibernation
Tract,battlefield
,subdivision
Trained,housebroken
Training program,biofeedback
Translator,interpreter
Transmigrate,reincarnate
Travel,commutation
Treasurer,chamberlain
Treatment,acupuncture
Trespassing,encroaching
Trial,tribulation
Tribute,testimonial
Trivial,superficial
Tryst,assignation
Tubercular,consumptive
Typical,distinctive
Typing,typewriting
Ubiquitous,omnipresent
Ultraconservative,reactionary
Unable,ineffective
Unacceptable,nonstandard
Unacceptably,intolerably
Unaffected,unimpressed
Unambiguous,unequivocal
Unashamedly,shamelessly
Unasked,unsolicited
Unassailable,untouchable
Unavoidable,inescapable
Unbearable,intolerable
Unbeatable,unstoppable
Uncomfortable,disquieting
Undercover agent,infiltrator
Underlying,fundamental
Understood,apprehended
Undetermined,unexplained
Undoing,unfastening
Undue,unjustified
Uneconomical,inefficient
Unemotional,philosophic
Unequivocal,unambiguous
Unevenness,variability
Unfamiliarity,strangeness
Unforgivable,inexcusable
Unfortunate,downtrodden
Unfortunately,regrettably
Unified,coordinated
Uniformity,homogeneity
Unify,consolidate
Unifying,centripetal
Unimaginative,stereotyped
Union,coalescence
Uniqueness,singularity
Universality,catholicity
Unneeded,unnecessary
Unnoticeable,unobtrusive
Unofficial,unconfirmed
Unpredictably,erratically
Unpretentious,understated
Unproductively,fruitlessly
Unqualified,incompetent
Unreliable,treacherous
Unruly,disobedient
Unsteady,fluctuating
Unthinking,thoughtless
Untimely,prematurely
Untroubled,undisturbed
Unwanted,undesirable
Unwelcome guest,gatecrasher
Upset,disturbance
Urban area,megalopolis
Urgency,importunity
Urgently,desperately
Useful,utilitarian
Utility,helpfulness
Utterance,exclamation
Vaccinating,inoculating
Vaccination,inoculation
Vagrant,beachcomber
Vapor,evaporation
Variable,correlative
Variance,discrepancy
Variation,fluctuation
Varied,diversified
Version,translation
Vibration,oscillation
View,contemplate
Vindication,exoneration
Violation,irreverence
Visage,countenance
Visible,macroscopic
,microscopic
Vision,imagination
Vitriolically,caustically
Void,nothingness
Vulnerable,defenceless
Wail,lamentation
Waking,wakefulness
Want,deprivation
Waste,godforsaken
,squandering
Watching,observation
Water moccasin,cottonmouth
Watertight,bulletproof
Wave,fluctuation
Wavering,vacillating
Wealth,sufficiency
Weather forecasting,meteorology
Well,comfortably
Well-formed,grammatical
Well-informed,intelligent
Western blackberry,boysenberry
Whippersnapper,lightweight
Wiener,frankfurter
With awareness,consciously
With care,assiduously
With equanimity,contentedly
With good reason,justifiably
With scepticism,skeptically
Without a trademark,generically
Wonderfully,marvelously
Wondering,inquisitive
Word division,hyphenation
Wording,phraseology
Work,masterpiece
,publication
Worker,proletarian
Worrying,bedevilment
Worthy,meritorious
Writing system,orthography
Wrongdoing,malpractice
Ability,creativeness
,intelligence
Ablation,appendectomy
,hysterectomy
Abnormality,irregularity
Abortive,unsuccessful
Absently,abstractedly
Absorbent,assimilating
Absorption,assimilation
Acceptable,satisfactory
Acceptance,acquiescence
Accepted,acknowledged
Accessibility,availability
Accessible,approachable
Accidentally,unexpectedly
Accordingly,consequently
Accretion,accumulation
Actuary,statistician
Additive,accumulative
Adequate,satisfactory
Adjusted,familiarised
,familiarized
Adjustment,modification
Administration,organisation
,organization
Administrator,commissioner
Adult,sophisticate
,thoroughbred
Adulterous,extramarital
Adverse,unfavourable
Advisory,consultative
Advocate,isolationist
,secessionist
Aforethought,premeditated
After,subsequently
After death,posthumously
Aggravating,exacerbating
Aggravation,exacerbation
,exasperation
Aggressiveness,belligerence
Agonising,excruciating
Alienation,estrangement
All-time,incomparable
All-weather,unrestricted
Allocation,apportioning
Alone,unparalleled
Alto,countertenor
Amalgamate,consolidated
Amanuensis,stenographer
Amateur,recreational
Amazement,astonishment
Amazingly,surprisingly
Ambiguous,unstructured
Amenities,conveniences
Amity,peacefulness
Amorphous,unstructured
Anaerobic exercise,bodybuilding
Ancient,antediluvian
Anesthesiologist,anaesthetist
Anesthetize,anaesthetise
Animal,invertebrate
Annihilated,exterminated
Annihilation,obliteration
,vaporization
Anniversary,bicentennial
Announcement,proclamation
Antagonistic,incompatible
Antecedent,anticipatory
Anxiety,hypochondria
Apathetic,uninterested
Apparent,unmistakable
Appeasement,pacification
Appreciated,comprehended
Appropriateness,appositeness
Appropriator,kleptomaniac
Approval,commendation
Apropos,incidentally
Archbishop,metropolitan
Artful,disingenuous
,manipulative
Artist,photographer
Artistry,musicianship
Artwork,illustration
As if,magnetically
Ascertainable,determinable
Assembly,congregating
,mobilisation
Assent,acquiescence
Associated state,protectorate
Associated with,inflationary
Assuming,presumptuous
At odds,inconsistent
At times,occasionally
Athlete,weightlifter
Attendant,accompanying
Attest,authenticate
Audience,consultation
Authoritarian,undemocratic
Automatically,mechanically
Avarice,covetousness
Average,intermediate
Averse,antipathetic
Award,commendation
Awkward,embarrassing
,inconvenient
Baby doctor,pediatrician
Bad hat,troublemaker
Balance,conformation
Bar sinister,illegitimacy
Bare,inhospitable
Based on,etymological
Basic,introductory
Basics,fundamentals
Bastard,motherfucker
Beautifully,attractively
Beginning,commencement
,installation
Beginning rhyme,alliteration
Behind,hindquarters
Belie,misrepresent
Belief,superstition
Benefactor,humanitarian
Besieging,beleaguering
Bettering,ameliorating
Betterment,amelioration
Bias,predetermine
Black,dishonorable
Black bread,pumpernickel
Blasphemous,sacrilegious
Bleeder,haemophiliac
Blessing,thanksgiving
Blithe,lighthearted
Blood sport,bullfighting
Bloody-minded,cantankerous
Blue,aristocratic
,disconsolate
Body,constituency
Boisterous,rambunctious
Booth,confessional
Bootless,unproductive
Bottleneck,constriction
Bravely,courageously
Bravery,fearlessness
Break,intermission
,interruption
Breakdown,partitioning
Breathless,asphyxiating
Broken,disorganised
,disorganized
Bug-hunter,entomologist
Building,architecture
,construction
Bullying,intimidation
Bump,protuberance
Burning,incineration
Businessperson,entrepreneur
Cajolery,blandishment
Candy,butterscotch
Capability,potentiality
Captivity,imprisonment
Carefree,freewheeling
Carefulness,cautiousness
Carousing,bacchanalian
Carriage,gracefulness
Castigation,chastisement
Catching,communicable
Catholicity,universality
Central office,headquarters
Ceremony,presentation
Change integrity,disintegrate
Characteristic,indirectness
Check,confirmation
,verification
Cheek,impertinence
Chemical analysis,spectroscopy
Chemical process,chlorination
Choler,irritability
Clarify,disambiguate
Class-conscious,hierarchical
Cleaning,purification
Clear,unmistakable
Clearly,intelligibly
Clearness,translucence
Cleavage,segmentation
Closeness,togetherness
Clothing store,haberdashery
Clustered,agglomerated
Coeval,contemporary
Coincidental,simultaneous
Cold,refrigerated
Coliseum,amphitheater
,amphitheatre
Commendable,praiseworthy
Commission,misdirection
,perpetration
Commitment,consecration
Communicator,propagandist
Communism,collectivism
Community,neighborhood
Compatibility,congeniality
Complete,accomplished
Complex,interlocking
Compliment,congratulate
Compound,preservative
Compression,condensation
Concealed,bushwhacking
Conducive,contributing
,contributory
Conference,consultation
Confirm,substantiate
Confirmation,ratification
Confusing,disorienting
Connection,cohesiveness
Conscientiousness,thoroughness
Consecutive,sequentially
Consistent,reproducible
Consolingly,comfortingly
Contentment,satisfaction
Context,circumstance
Contour,conformation
Contrast,counterpoint
Convenience food,delicatessen
Coolly,nonchalantly
Corrective,disciplinary
Correspondent,newspaperman
Counter,antagonistic
Countless,incalculable
Country,commonwealth
Courtesy,graciousness
Crazy,enthusiastic
Creative,constructive
Credibility,plausibility
Credited,attributable
Crooked,asymmetrical
Crossed,intersecting
Crossing,intersection
Cruelty,ruthlessness
Cryptically,mysteriously
Culture,civilisation
Daunting,intimidating
Dead,assassinated
,unprofitable
Debasement,adulteration
Decay,disintegrate
Declaration,announcement
Decomposition,electrolysis
Decrease,amortisation
,amortization
,depreciation
Decreasing,depreciating
Decrepitude,dilapidation
Defeated,disappointed
Defense mechanism,compensation
Deference,complaisance
Defiantly,rebelliously
Deficiency disease,malnutrition
Definitely,emphatically
Degeneration,obsolescence
Delay,postponement
Demonstration,presentation
Denouncement,denunciation
Dentistry,orthodontics
Departure,disappearing
Deposition,pigmentation
Derivative,differential
Designation,denomination
Desolate,inconsolable
Despair,hopelessness
Despairingly,despondently
Despondently,despairingly
Destitute,impoverished
Destroyed,extinguished
Determination,localization
Deterrence,disincentive
Devastating,annihilating
Development,exploitation
Devolution,degeneration
Different,antithetical
Dimly,indistinctly
Direction,prescription
Directly,straightaway
Disable,incapacitate
Disapprobation,condemnation
Discerning,apprehensive
Discouraged,disheartened
Discredited,disreputable
Discrepancy,disagreement
Discriminatory,preferential
Discussion,deliberation
Diseased,pathological
Disfavor,disadvantage
Disgruntled,discontented
,dissatisfied
Dishabille,shirtsleeves
Disheartening,demoralising
,demoralizing
Dishonorable,unprincipled
Disillusioned,disenchanted
Dispersion,distribution
Dissension,disagreement
Dissoluteness,incontinence
Distastefully,disgustingly
Distinctive,classifiable
Distinguish,characterise
,characterize
Diverseness,biodiversity
Doctor,veterinarian
Document,capitulation
Domain,principality
Donation,contribution
Doubtful,questionable
Draft,conscription
Dread,apprehension
Due process,notification
Dumb,inarticulate
Earnest,businesslike
Earth science,oceanography
,paleontology
Economic aid,philanthropy
Egotist,megalomaniac
Egotistical,narcissistic
Ejaculation,interjection
Electronic equipment,oscilloscope
Elimination,incontinence
Eloquently,articulately
Emphasizing,accentuation
Endless,interminable
Endlessly,continuously
,interminably
Energetic,enterprising
Engagement,interlocking
,intervention
Engineer,metallurgist
,technologist
Enlightening,illuminating
Enormously,staggeringly
,tremendously
Enrollment,registration
Entertainment,extravaganza
Enthusiastic,evangelistic
Entry,introduction
Envy,covetousness
Especially,particularly
Established,conventional
Ether,quintessence
Ethical drug,prescription
Evaporation,vaporization
Exact,photographic
Excess,extravagance
Excessive,unreasonable
Excited,unrestrained
Excitement,exhilaration
Exciting,breathtaking
Exemplification,illustration
Exemplifying,illustrative
Expectancy,anticipation
Expense,disbursement
Explorer,conquistador
Expressway,superhighway
Extended,outstretched
Extensive,encompassing
Extraordinarily,inordinately
Extrinsic,adventitious
Fabulous,mythological
Facility,installation
Factory farm,agribusiness
Factory-made,manufactured
Faithful,congregation
Fall,capitulation
Familiarity,acquaintance
Farming,agricultural
Fecundity,fruitfulness
Felony,racketeering
Fidelity,faithfulness
Field,battleground
Figurative,metaphorical
Find,breakthrough
Flak,antiaircraft
Flashily,flamboyantly
Flexible,compromising
,conciliatory
Flimsy,unconvincing
Flow,menstruation
Foible,idiosyncrasy
Foil,transparency
Folly,indiscretion
Food shop,delicatessen
Foolhardiness,recklessness
Force,paramilitary
Foreign policy,brinkmanship
,interference
Forgetful person,scatterbrain
Fork,ramification
Formed beforehand,preconceived
Fractious,recalcitrant
Freakishly,capriciously
Freedom,independence
Fruitfulness,productivity
Frustrating,discouraging
Fundamental law,constitution
Furnished with,certificated
Galactic,astronomical
Gallantly,chivalrously
Gallery,amphitheater
,amphitheatre
Gardening,horticulture
Gear,appurtenance
Generative,reproductive
Genuineness,authenticity
Germicide,disinfectant
Get rid of,decaffeinate
Glorification,idealization
Glow,luminescence
Go-between,intermediary
Good,desirability
Gory,bloodstained
Governable,controllable
Grad student,postgraduate
Grant-in-aid,postdoctoral
Grasp,appreciation
Grateful,appreciative
Gratefulness,thankfulness
Gratification,satisfaction
Greedily,avariciously
Greening,rejuvenation
Handily,conveniently
Handling,manipulation
Hankie,handkerchief
Hard,backbreaking
Harshness,abrasiveness
,scratchiness
Hawkishness,warmongering
Headmaster,schoolmaster
Heady,intoxicating
Heart specialist,cardiologist
Heavy,impenetrable
,indigestible
High blood pressure,hypertension
Hindrance,complication
,interference
,straitjacket
Histrionic,melodramatic
Homeless,dispossessed
Homely,unattractive
Homicide,manslaughter
Honesty,truthfulness
Hostilities,belligerency
Hostility,belligerence
,belligerency
However,nevertheless
Hyperbole,exaggeration
Hypnotic,spellbinding
Icebox,refrigerator
Identifiable,recognisable
Ideology,conservatism
Ill-fed,malnourished
Illicit,illegitimate
Illustrative,exemplifying
Imitator,impersonator
Immateriality,abstractness
Immoderately,unreasonably
Impatience,restlessness
Impermissible,inadmissible
Implication,significance
Importance,significance
Imposingly,impressively
Impossible,insufferable
,unacceptable
,unattainable
,unimaginable
Impossible to remedy,irremediable
Improvement,conservation
,optimisation
,optimization
Inability,incompetence
Inaccessible,unobtainable
Inadequate,insufficient
Incendiary,inflammatory
Inclination,impartiality
Incomprehensible,inexplicable
Incontestable,demonstrated
,indisputable
,unanswerable
Incontrovertible,demonstrable
Increase,augmentation
Incredible,dumbfounding
,unbelievable
Incredibly,unbelievably
Indecision,irresolution
Indefinite,noncommittal
Individualised,personalised
,personalized
Indoctrination,brainwashing
Ineligible,disqualified
Inestimable,immeasurable
Inexcusable,unforgivable
Infectious disease,tuberculosis
Infinitely,immeasurably
Inflammation,appendicitis
Influence,manipulation
Informally,colloquially
Informative,enlightening
Infringement,misdemeanour
Infuriating,exasperating
Inquisitor,interrogator
Insane,psychopathic
Insincere,hypocritical
Insinuating,ingratiating
Insubordinate,contumacious
Insulting,contemptuous
Integrated,incorporated
,mainstreamed
Integrity,completeness
Intellectual,theoretician
Intentionally,deliberately
Interesting,entertaining
Intolerably,unacceptably
Invasion,encroachment
Irregularity,constipation
Jargon,gobbledygook
Join,articulation
Jointly,collectively
Judgment,adjudication
Killer,exterminator
Know apart,discriminate
Lacking firmness,indecisively
Lacking love,uncharitable
Landmass,subcontinent
Language,nomenclature
Lawfully,legitimately
Layer,stratosphere
Learning,conditioning
,memorization
Leftist,collectivist
Legal action,counterclaim
Legal power,jurisdiction
Lengthening,perpetuation
,prolongation
Lengthwise,longitudinal
Liability,disadvantage
,indebtedness
Liberation,emancipation
License,dispensation
Licensed,commissioned
Light,floodlighted
,fluorescence
,highlighting
,illumination
,incandescent
,luminescence
Liking,friendliness
Limit,circumscribe
Limiting,constraining
Liquid,distillation
List,bibliography
Loaded down,overburdened
Loader,longshoreman
Loose,uncontrolled
Loosened,disentangled
Ludicrously,ridiculously
Lunatic,swashbuckler
Maker,confectioner
,manufacturer
Manage,administrate
Manual,instructions
Many-sided,multilateral
Map maker,cartographer
Match,quarterfinal
Mathematician,statistician
Maul,sledgehammer
Meaning,undercurrent
Mechanics,aerodynamics
Medical science,orthopaedics
Medicine,bacteriology
,pharmacology
Medium,broadcasting
Memory,reminiscence
Mercilessness,ruthlessness
Merrymaking,conviviality
Milieu,surroundings
Militarisation,mobilisation
,mobilization
Mind,subconscious
Minutes,transactions
Miraculous,providential
Misappropriation,embezzlement
Misdeed,misbehaviour
Misery,wretchedness
Mishap,misadventure
Misjudge,miscalculate
Mismanagement,misdirection
Misread,misinterpret
Misspeak,mispronounce
Mobility,restlessness
Modern-day,contemporary
Mortifying,embarrassing
Moving,heartwarming
Musician,clarinettist
Myopic,shortsighted
Narrowing,constricting
,constrictive
Nationalistic,chauvinistic
Neck and neck,inconclusive
Negotiable,transferable
Neural structure,hypothalamus
Noncombustible,nonflammable
Noncompliance,disobedience
Normative,prescriptive
Nostalgia,homesickness
Not acceptable,unemployable
Not collective,distributive
Not consistent,unscientific
Not debilitating,invigorating
Not distributed,concentrated
Not estimable,contemptible
Not invigorating,debilitating
Not liberal,conservative
Not many times,infrequently
Not moderating,intensifying
Not purifying,adulterating
Not socialistic,capitalistic
Not terminal,intermediate
Not vocal,instrumental
Nullification,cancellation
Number,multiplicity
Numerical,mathematical
Obfuscation,bewilderment
Objection,protestation
,remonstrance
Obligatorily,compulsorily
Obliteration,annihilation
Obscurity,abstruseness
Obsequiousness,subservience
Observational,experimental
Obsessively,compulsively
Obstinacy,stubbornness
Obviousness,predominance
Occult,supernatural
On the side,unofficially
Open,undetermined
Opening,introductory
Operating in unison,synchronised
,synchronized
Operation,peacekeeping
Opportunist,carpetbagger
Optical phenomenon,polarisation
,polarization
Organic process,ossification
,regeneration
Organize,collectivise
,collectivize
Orthography,hieroglyphic
Out of print,discontinued
Outrageous,extortionate
Outsmart,outmanoeuvre
Overdo,oversimplify
Overlying,superimposed
Overpowering,irresistible
,overwhelming
Overrate,overestimate
Oversight,inadvertence
Overwhelming,overpowering
Overwhelmingly,irresistibly
Parodist,caricaturist
Party,housewarming
Pathology,osteoporosis
Patriarch,antediluvian
Pause,intermission
Paving,blacktopping
Paying,remunerative
Payment,subscription
Peace,conciliation
,pacification
Peccadillo,indiscretion
Penetration,infiltration
Perceptible,recognizable
Percolation,infiltration
Periodically,sporadically
Permanent,irreversible
Perversely,contrariwise
Perversity,contrariness
Phantasmagorical,surrealistic
Philosophy,epistemology
Phlegm,indifference
Physical phenomenon,conductivity
,transparency
Physics,astronautics
Piracy,buccaneering
Pitiably,pathetically
Place of worship,meetinghouse
Planned,aforethought
Plaything,kaleidoscope
Plus,advantageous
Poisoning,intoxication
Police,constabulary
Police work,surveillance
Political,governmental
Polluted,contaminated
Polyphonic,contrapuntal
Polyphony,counterpoint
Pose,attitudinise
,attitudinize
Position,chairmanship
,governorship
Positive feedback,regeneration
Possibility,potentiality
Power,stranglehold
Practice,calisthenics
,mistreatment
Preclusion,forestalling
Prediction,anticipation
Prepare,precondition
Preschool,kindergarten
Present-day,contemporary
Prevention,interception
Principal,headmistress
Proceeding,receivership
Prodigality,extravagance
Produce,prefabricate
Producer,manufacturer
Professional,practitioner
Progressively,increasingly
Prohibition,proscription
Promulgation,announcement
Pronunciation,articulation
Property of,connectivity
Propitiously,auspiciously
Proportionate,commensurate
Protection,immunisation
,immunization
Protestant,episcopalian
,presbyterian
Protester,demonstrator
Provably,demonstrably
Provisions,commissariat
Pudding stone,conglomerate
Puerility,childishness
Punishment,imprisonment
Punitive,correctional
,penitentiary
Pure mathematics,trigonometry
Purebred,thoroughbred
Qualify,characterise
,characterize
Quickening,acceleration
Quiet,tranquillise
,tranquillity
Rational,intellectual
Rationalism,freethinking
Rawness,inexperience
Readiness,preparedness
Rebuke,admonishment
Recall,recollection
,reminiscence
Received,conventional
Recognizable,identifiable
Recovering,convalescent
Recovery,recuperation
Rede,misinterpret
Redness,inflammation
Reference book,encyclopedia
Refining,purification
Reformer,abolitionist
Refractory,unresponsive
Regardless,disregarding
,irrespective
Registration,readjustment
Reinforced,strengthened
Relative,proportional
Relief,ministration
Religion,christianity
Religious music,processional
Religiously,scrupulously
Remarkably,unmistakably
Remembrance,recollection
Rendering,interpreting
Renewing,revitalising
,revitalizing
Repair,troubleshoot
Reparable,maintainable
Repeat,recapitulate
Replacement,substitution
Repose,peacefulness
Representative,spokesperson
Repudiation,renunciation
Requirement,prerequisite
Research worker,experimenter
Researcher,investigator
Responsiveness,excitability
Restore,rehabilitate
Restraint,immobilizing
Restructure,reconstitute
Rethink,afterthought
Return,reappearance
,repatriation
Reverberation,repercussion
Reversible,rechargeable
Revival,resurrection
Revived,resuscitated
Revolt,insurrection
Rhetorical device,onomatopoeia
Rhymed,alliterative
Richness,magnificence
Ridiculous,preposterous
Rite,circumcision
Ritually,ceremonially
Rival,semifinalist
River horse,hippopotamus
Road,thoroughfare
Roominess,spaciousness
Routine,unremarkable
Ruinous,catastrophic
Rustic,countrywoman
Salary,remuneration
Sanctification,canonisation
,canonization
Sanguinary,bloodthirsty
Saving,preservation
Sceptical,disbelieving
School,conservatory
Scientist,psychologist
Second sight,clairvoyance
Secret,confidential
Secretary,receptionist
Secretive,closemouthed
Section,straightaway
Sedative-hypnotic,tranquilizer
Seizure,confiscation
Sending,transmission
,transmitting
Separately,individually
Separation,dissociation
Sequel,continuation
Serial,asynchronous
Settlement,colonisation
,colonization
Severally,respectively
Sex appeal,desirability
Shamefully,dishonorably
Share,contribution
Sharply,aggressively
Short-handed,understaffed
Shortening,abbreviation
Shrink,psychiatrist
Shrub,rhododendron
Sick person,convalescent
Significant,considerable
Similar,standardised
,standardized
Simultaneous,coincidental
Sincere,wholehearted
Situated in,northeastern
,northwestern
,southeastern
,southwestern
Skill,horsemanship
,marksmanship
,salesmanship
Skilled worker,calligrapher
Skillfulness,coordination
Slide,snowboarding
Slope,mountainside
Sloppiness,carelessness
,slovenliness
Slowing,deceleration
Slowness,backwardness
Snoop,eavesdropper
Sociability,conviviality
Social process,civilisation
Social science,anthropology
Society,civilization
Somnambulism,sleepwalking
Sophisticate,cosmopolitan
Sparkling,effervescent
Specialist,gynecologist
,obstetrician
Spineless,invertebrate
Sporadic,intermittent
Sporadically,periodically
Spread,redistribute
Staccato,disconnected
Stage dancing,choreography
Stairway,companionway
Stall,stonewalling
Startup,inauguration
State of,unemployment
Stimulating,exhilarating
Stipulation,precondition
Stock-taking,inventorying
Stormily,passionately
Stress,accentuation
Student,overachiever
Subbing,substituting
Subservient,instrumental
Subsidiary,supplemental
Suffocation,asphyxiation
Sugar,carbohydrate
Sum up,recapitulate
Sunshine,cheerfulness
Supernatural,metaphysical
Supplanting,displacement
Supposed,hypothetical
Sweat,perspiration
Swim,breaststroke
Symphony,philharmonic
Synthetic resin,polyethylene
Systematically,consistently
Systematization,codification
Tackiness,cohesiveness
Tame,domesticated
Taste,appreciation
Teach,indoctrinate
Teacher,demonstrator
Television reporter,anchorperson
Tell,propagandise
,propagandize
Telling,notification
Telltale,blabbermouth
Tenacity,perseverance
Therapist,chiropractor
Thesis,dissertation
Thoroughly,exhaustively
Thoughtlessly,unthinkingly
Three-figure,quantitative
Thrilling,electrifying
Thunder lizard,brontosaurus
Thunderous,earsplitting
Tight,invulnerable
,waterproofed
Title,championship
Totalitarianism,dictatorship
Trace,circumscribe
Transfigure,metamorphose
Trap,entanglement
Traveler,motorcyclist
Treatment,chiropractic
Trifle,technicality
True,geographical
Trustful,unsuspecting
Twist,sophisticate
Two-channel,stereophonic
Two-handed,ambidextrous
Ulterior,subterranean
Unacknowledged,unrecognized
Unchallenged,unquestioned
Unconcern,indifference
Uncontrollable,incorrigible
Undemocratic,totalitarian
Understandable,intelligible
Understanding,apprehension
Unexpectedly,accidentally
Unfamiliarity,eccentricity
Unfavorable,disapproving
Unfortunate,inauspicious
Ungracious,discourteous
Uniting,amalgamation
Unknown,unidentified
Unloved,disinherited
Unmentionable,undergarment
Unnaturally,artificially
Unobtainable,inaccessible
Unoccupied,relinquished
Unquestioned,unchallenged
Unregistered,undocumented
Unrelentingly,relentlessly
Unrelieved,undiminished
Unrest,fermentation
Unsuitable,inapplicable
Unsympathetic,disagreeable
Untenable,indefensible
Upset,perturbation
Urban area,municipality
Use of speech,conversation
Using,exploitation
Vaginal birth,childbearing
Vainglory,boastfulness
Valuable,semiprecious
Variety meat,chitterlings
Verb,intransitive
Verifying,confirmatory
Vicinity,neighborhood
Violation,infringement
Volatility,excitability
Walking on air,blissfulness
Warm,affectionate
Wasteful,uneconomical
Water sport,surfboarding
Weakness,helplessness
Wear and tear,depreciation
Weighing,deliberation
Well,considerably
,fountainhead
Widely distributed,cosmopolitan
Wildcat,unauthorised
,unauthorized
Wisdom,advisability
Wish,congratulate
Without reservation,unreservedly
Without respect,irreverently
Without warmth,impersonally
Woman,bluestocking
Woodworker,cabinetmaker
Work,housekeeping
World traveler,globetrotter
World-shattering,earthshaking
Wrestler,bantamweight
Wrong,unseasonable
About,approximately
Absorption,preoccupation
Abundantly,extravagantly
Acceptability,admissibility
Acceptance,contentedness
Accusation,recrimination
Acrobat,contortionist
Across-the-board,comprehensive
Active,participating
Adapted to social,reconstructed
Adjunct,parenthetical
Adjustment,synchronising
Administration,establishment
Admission,matriculation
Adumbration,foreshadowing
Advanced,sophisticated
Adversity,victimization
After the fact,retroactively
Against your will,involuntarily
Alarm,consternation
Alas,unfortunately
All similarly,homogeneously
Alliance,confederation
Allocation,apportionment
Alone,unaccompanied
Amazingly,astonishingly
Amnesia,forgetfulness
Amusement,entertainment
Analgesic,acetaminophen
Analyse,psychoanalyze
Analyze,psychoanalyse
Annexation,appropriation
Annihilating,disrespectful
Anthropologist,archaeologist
Appearance,manifestation
Apprehension,understanding
Approval,encouragement
Arbitrary,discretionary
Arch,condescending
Arguable,controversial
Arrogance,condescension
Art exhibition,retrospective
Artistry,ventriloquism
As a formality,perfunctorily
As such,intrinsically
Assorted,heterogeneous
Asynchronous,anachronistic
Attendant,accompaniment
Audacious,adventuresome
Authorization,commissioning
Autocratic,authoritarian
Automation,mechanisation
,mechanization
Availability,accessibility
Awareness,consciousness
Awkward,uncomfortable
Baby doctor,paediatrician
Backflow,regurgitation
Badly,mischievously
Balance,counterweight
Barbarity,atrociousness
Basically,fundamentally
Belief,individualism
Benevolent,philanthropic
Bias,preconception
Bird watcher,ornithologist
Black,dishonourable
Blame,incrimination
Blameless,unimpeachable
Blessedness,beatification
Blood kinship,consanguinity
Bodily process,transpiration
Bodybuilding,weightlifting
Boost,encouragement
Boring,uninteresting
Break,interposition
Break-in,housebreaking
Brooding,contemplative
Bubbling,scintillating
Burning,electrocution
Businessman,industrialist
Calculation,extrapolation
Candy store,confectionery
Capriciousness,arbitrariness
Captivity,incarceration
Caricature,impersonation
Catching,transmissible
Causative,precipitating
Ceremony,commemoration
Certainty,inevitability
Certification,accreditation
Chagrin,mortification
Chain,concatenation
Chair,professorship
Challenge,confrontation
Chauvinistic,nationalistic
Cheaply,inexpensively
Chemical phenomenon,crystallizing
Choking,strangulation
Chromatic color,complementary
Circumstance,consideration
,justification
Clumsy person,butterfingers
Cognitive state,consciousness
Cold,refrigerating
Cold-eyed,dispassionate
Collegian,undergraduate
Collocation,juxtaposition
Combining,consolidation
Communicative,gesticulating
Comparable,corresponding
Compass point,northeastward
,northwestward
,southeastward
,southwestward
Compensation,reimbursement
Complaisant,accommodating
Complete,unadulterated
Compulsive,perfectionist
Concentration,assiduousness
Concerned with,electrostatic
Condescendingly,patronisingly
,patronizingly
Condition of,childlessness
Configuration,constellation
Confirming,corroborative
Confiscation,expropriation
Confounding,contradictory
Connection,communication
,concatenation
Considerably,substantially
Consolidation,incorporation
Conspicuousness,obtrusiveness
Constellation,configuration
Constitution,establishment
Contentious,argumentative
Continuous,uninterrupted
Conversion,afforestation
,transmutation
Cooling,refrigeration
Cooperation,collaboration
Cooperative,collaborative
Corny,platitudinous
Corroboration,documentation
Cost-plus,indeterminate
Creator,choreographer
Criminal,reprehensible
Crossbreeding,miscegenation
Curse,excommunicate
Dated,unfashionable
Debate,argumentation
Decentralized,redistributed
Decision maker,administrator
Defamation,assassination
Deformity,disfigurement
Deliberately,intentionally
Delirious,hallucinating
Delusion,hallucination
Democratic,parliamentary
Demoralising,disheartening
Density,concentration
Denudation,deforestation
Departure,disappearance
Dependability,infallibility
Dependence,subordination
Deposit,sedimentation
Depreciation,disparagement
Deprived,disadvantaged
Description,specification
Detachment,disengagement
Determinable,ascertainable
Dictum,pronouncement
Diet,vegetarianism
Difference,dissimilarity
Differentiation,hairsplitting
Diplomacy,statesmanship
Dirty,contaminating
Disabling,disqualifying
Discomfort,inconvenience
Disdain,condescension
Disenchanted,disillusioned
Disgustingly,distastefully
Disillusioning,disenchanting
Disintegration,decomposition
Disorder,hyperactivity
Disposition,perfectionism
,unwillingness
Dispute,contravention
Dissenter,nonconformist
Distinguish,differentiate
Division,fragmentation
Do-nothing,irresponsible
Documentation,corroboration
Documented,authenticated
Downfall,precipitation
Drive,ambitiousness
Dumbfounded,flabbergasted
,thunderstruck
Earth science,palaeontology
Echo,reverberation
Economy,industrialism
Education,enlightenment
Effusiveness,expansiveness
Elaboration,amplification
Embodiment,reincarnation
Embroidery,embellishment
Emission,radioactivity
Employment,telecommuting
Encounter,confrontation
Enfranchisement,certification
Equivalence,comparability
Ergonomics,biotechnology
Essential,indispensable
Estimate,approximation
Evasion,circumvention
Eventful,consequential
Eviction,dispossession
Exaggeration,magnification
Excellently,magnificently
Exhaustive,thoroughgoing
Expansion,magnification
Expedient,carpetbagging
,opportunistic
Experimental,observational
Expert,cosmetologist
Explanation,justification
Exploit,commercialize
Exposure,vulnerability
External,international
Extinction,extermination
Fabrication,manufacturing
Fact-finding,investigative
Fade,disappearance
Fairness,sportsmanship
Fast,instantaneous
Fastidiously,painstakingly
Fate,circumstances
Feeling of dreary,cheerlessness
Finding,determination
Fish stew,bouillabaisse
Fitting,accommodation
Flat,unconditional
Flatly,categorically
Fledgling,inexperienced
Flip,somersaulting
Flower,chrysanthemum
Fly-by-night,untrustworthy
Forethought,premeditation
Forger,counterfeiter
Formulation,colloquialism
Four-sided,quadrilateral
Frankness,outspokenness
Free,complimentary
French-speaking,communicative
Gear,paraphernalia
Generosity,unselfishness
Genuinely,authentically
Gestate,conceptualise
,conceptualize
Glandular fever,mononucleosis
Global,international
Glow,incandescence
Goat,laughingstock
Grand,distinguished
Great,extraordinary
Grievous,heartbreaking
Group action,brainstorming
Growth,proliferation
Guile,deceitfulness
Gulf,disconnection
Hand and glove,cooperatively
Harmonious,proportionate
Heartbroken,brokenhearted
Helpless,incapacitated
Holier-than-thou,sanctimonious
Honor,glorification
Hostilely,belligerently
Idealisation,glorification
Identity,individuality
Ill-formed,ungrammatical
Illumination,clarification
Illustrative,demonstrative
Image,visualization
Impaired,dysfunctional
Impairment,deterioration
Impartial,disinterested
Important,authoritative
,distinguished
Importantly,significantly
Imposition,regimentation
Impossible,inconceivable
Impotence,powerlessness
Impregnation,fertilisation
,fertilization
Impressiveness,expansiveness
Impromptu,spontaneously
Improvement,modernisation
,modernization
Inability,insensitivity
Inadequacy,insufficiency
Inanity,pointlessness
Inclusion,comprehension
Incompatibility,inconsistency
Incompatible,inappropriate
Increasingly,progressively
Incredibly,fantastically
Indefensible,unjustifiable
Indefinable,indescribable
,inexpressible
Indefinite quantity,precipitation
Individual,idiosyncratic
Ineffably,indescribably
Ineptitude,worthlessness
Inexplicable,unaccountable
Inferno,conflagration
Infinite,multitudinous
Informatively,instructively
Insane,schizophrenic
Insanity,irrationality
Insertion,interpolation
Inspire,revolutionise
Instead,alternatively
Institution,establishment
Insuperable,unconquerable
Integrated,coeducational
Integrating,desegregation
Integration,consolidation
Intolerable,unsupportable
Intractability,recalcitrance
Invisible,inconspicuous
Invitingly,tantalizingly
Involvement,participation
Irrational,superstitious
Irregular,unpredictable
Irresponsibility,unreliability
Jumbled collection,agglomeration
Jurisdiction,archbishopric
Largest inland sea,mediterranean
Learned,knowledgeable
Legal philosophy,jurisprudence
Legitimate,decriminalise
,decriminalize
Letter writer,correspondent
Limited,circumscribed
Localized,decentralised
Loving,tenderhearted
Lucrativeness,profitability
Mainframe,supercomputer
Making,qualification
Mandate,authorisation
,authorization
Manifestation,demonstration
Marked by,individualist
Market,commercialise
,commercialize
Mechanically,automatically
Medicine,antihistamine
,ophthalmology
Memorial,commemoration
Memory,retentiveness
Menacingly,threateningly
Mental,psychological
Mental hygiene,psychotherapy
Mercenary,materialistic
Minute,infinitesimal
Misdirection,mismanagement
Misinterpret,misunderstand
Mixed,miscellaneous
Mobile,perambulating
,transportable
Money,appropriation
Moody,temperamental
Morality,righteousness
Movement,transplanting
Munition,fortification
Musical arrangement,orchestration
Naive,unenlightened
Narrow-mindedness,provincialism
Neurotic,psychosomatic
Neutralisation,counteraction
Newspaperman,correspondent
Nightmarish,bloodcurdling
Nirvana,enlightenment
Nonexistence,impossibility
Not naive,sophisticated
Offensive,antipersonnel
Operation,sterilisation
,sterilization
Opinion,preconception
Opposition,contradiction
,orthogonality
Organic process,agglutination
,metamorphosis
Orienting,familiarising
,familiarizing
Overhaul,redevelopment
Overstate,overemphasize
Overturn,revolutionize
Painfully,distressingly
Painstaking,conscientious
Painter,impressionist
Pathologist,diagnostician
Patient,hypochondriac
Performer,ventriloquist
Perimeter,circumference
Perishable,biodegradable
Pertinence,applicability
Pity,commiseration
,compassionate
Plumb line,perpendicular
Polygon,quadrilateral
Positive,overconfident
Powder,pulverisation
,pulverization
Power,effectiveness
,preponderance
Practicality,functionality
Practice,callisthenics
Precognition,foreknowledge
Prenatal diagnosis,amniocentesis
Preponderantly,predominantly
Presentation,demonstration
Preset,predetermined
Prevalence,preponderance
Preventive,contraceptive
,precautionary
Priority processing,foregrounding
Probe,investigation
Prominently,conspicuously
Promotion,advertisement
Pronoun,demonstrative
Psychosis,schizophrenia
Purpose,determination
Qualification,ineligibility
Quenching,extinguishing
Question,interrogation
,interrogative
Quizzically,questioningly
Radical,revolutionary
Realisation,actualization
Realization,actualisation
Rebirth,reincarnation
Reconciliation,rapprochement
Recovery,convalescence
Red-letter,unforgettable
Redistributed,decentralized
Reference book,encyclopaedia
Reflection,contemplation
Refutation,falsification
Regard,attentiveness
Related,corresponding
Remarkably,outstandingly
Renovation,refurbishment
Renunciation,relinquishing
Replacement,replenishment
Representation,dramatisation
,dramatization
Representative,assemblywoman
,congresswoman
Resistant,insubordinate
Resolution,factorisation
,factorization
Resonant,reverberating
Restoration,reinstatement
Revival,resuscitation
Rigidity,inflexibility
Roominess,capaciousness
Rubbery,cartilaginous
Sacred,inspirational
Sardonically,sarcastically
Satisfaction,gratification
Scarily,frighteningly
Scholar,bibliographer
,valedictorian
Scientific,technological
Scientist,mathematician
Sealing,waterproofing
Sectionalism,provincialism
Sedative,tranquilizing
Sedative-hypnotic,tranquilliser
Segregation,sequestration
Self-examining,introspective
Selling,merchandising
Separation,disconnection
,discontinuity
Sermon,baccalaureate
Settled,deterministic
Severally,independently
Shame,embarrassment
Shamefully,disgracefully
,dishonourably
Shift,transmutation
Show,demonstration
Sinful,extraordinary
Singing,harmonisation
,harmonization
Situated in,northeasterly
,northwesterly
,southeasterly
,southwesterly
Sneak,surreptitious
Snobbery,exclusiveness
Sociable,companionable
Social,interpersonal
Social control,privatisation
,privatization
Socialisation,acculturation
Society,companionship
Specialist,gynaecologist
,meteorologist
Spreading,dissemination
Stain,discoloration
Stall,procrastinate
Standardisation,normalisation
,normalization
Standardization,stabilization
Stare,contemplation
State-controlled,collectivised
,collectivized
Sterile,unimaginative
Straight line,perpendicular
Strength,effectiveness
Stubbornness,intransigence
Student,underachiever
Stunningly,spectacularly
Stupid,unintelligent
Subliminal,imperceptible
Subsidiary,supplementary
Suitably,appropriately
Superiority,transcendence
Support,reinforcement
Sweet,confectionery
Sympathy,compatibility
Taint,contamination
Temerity,audaciousness
Temporal relation,synchronizing
Temporary expedient,improvisation
Thinking,consideration
Thoughtless,inconsiderate
Tireless,indefatigable
Transaction,commercialism
Transfiguration,metamorphosis
Transformation,strengthening
Transnational,multinational
Two-way,bidirectional
Unambiguously,unequivocally
Unappealing,unsympathetic
Uncertainty,improbability
Uncontrollable,irrepressible
Understanding,comprehension
Understated,unpretentious
Undistinguished,insignificant
Unemotional,philosophical
Unequivocally,unambiguously
Unexampled,unprecedented
Unimaginative,stereotypical
Uninteresting,institutional
Unlimited,inexhaustible
Unlivable,uninhabitable
Unnaturalness,artificiality
Unreal,insubstantial
Unrecoverable,irretrievable
Unsatisfying,disappointing
Unthinking,thoughtlessly
Unwitting,unintentional
Unwittingly,inadvertently
Upsetting,disconcerting
Using,victimisation
,victimization
Utterance,pronunciation
Value,underestimate
Variable,infinitesimal
Vector algebra,decomposition
Vicinity,neighbourhood
Vomit,regurgitation
Wakefulness,sleeplessness
Without awareness,unconsciously
Work,investigating
,investigation
Workmanship,craftsmanship
Written text,transcription
Wrongdoing,transgression
Accessible,comprehensible
Achievement,accomplishment
Advice,recommendation
Aggregate,conglomeration
Agonizingly,excruciatingly
Agreement,correspondence
Allergic,hypersensitive
Altruist,philanthropist
Amateurish,unprofessional
Anxiously,apprehensively
Assortment,classification
Authentic,unquestionable
Base,infrastructure
Bigot,segregationist
Blameless,irreproachable
Butchery,slaughterhouse
Categorisation,classification
Categorization,stratification
Cautiously,conservatively
Change of state,beautification
,specialization
Chemical process,photosynthesis
,polymerization
Chemical reaction,neutralisation
Chip,microprocessor
Classification,categorisation
,categorization
Clearly,understandably
Climb,mountaineering
Cold,unenthusiastic
Colloquial,conversational
Compass,circumnavigate
Condemnation,disapprobation
Confined,claustrophobic
Confirming,substantiating
Congressman,representative
Conservative,traditionalist
Consistently,systematically
Consolidation,centralisation
,centralization
Conveyance,transportation
Cooperation,representation
Cover,overcompensate
Dear,affectionately
Decomposition,disintegration
Definitely,unquestionably
Degradation,demoralization
Deprive,disenfranchise
Designation,identification
Destiny,predestination
Developing,underdeveloped
Differentiation,specialisation
,specialization
Disabling,incapacitating
Discipline,communications
Discretion,circumspection
Disenchanting,disillusioning
Disillusion,disenchantment
Dismay,discouragement
Disposal,administration
Disproof,counterexample
Distorted,misrepresented
Distributing again,redistribution
Doctrine,egalitarianism
,utilitarianism
Domination,monopolisation
,monopolization
Drive,aggressiveness
Durable,indestructible
Duty,responsibility
Edification,sophistication
Elevation,aggrandisement
,aggrandizement
Embezzle,misappropriate
Enormously,astronomically
Equaliser,counterbalance
Establishment,administration
Estimate,capitalisation
,capitalization
Evidence,identification
Execution,implementation
Explanation,simplification
Exposition,philosophizing
Facility,transportation
Failing,unsatisfactory
Favoritism,discrimination
Felicitous,congratulatory
Filming,cinematography
First class,correspondence
Flighty,scatterbrained
Fluency,articulateness
Freak out,disorientation
Friendliness,neighborliness
Generation,contemporaries
,multiplication
Giving medication,administration
Gratefully,appreciatively
Gynecologic,gynaecological
Hallmark,authentication
Hidebound,traditionalist
Honorableness,respectability
Ill-fed,undernourished
Impassive,expressionless
Improper,unconventional
Inconsistent,irreconcilable
Increasing,multiplicative
Induction,generalisation
,generalization
Inflexible,uncompromising
Instructive,interpretative
Insuperable,insurmountable
Intelligence,reconnaissance
Intelligible,understandable
Irresistibly,overwhelmingly
Keen,discriminating
Landing,disembarkation
Letdown,disappointment
Light,phosphorescent
Lightness,weightlessness
Low-level formatting,initialisation
,initialization
Magisterially,autocratically
Medicine,anesthesiology
,antidepressant
,pharmaceutical
Mercilessness,relentlessness
Misrepresent,sentimentalize
Mistake,miscalculation
Monopolistic,noncompetitive
Moralist,disciplinarian
Morbid fear of,claustrophobia
Mushiness,sentimentality
Mutually beneficial,interdependent
Negotiator,representative
Nullification,neutralization
Offhand,extemporaneous
Opaque,unintelligible
Otherworldly,transcendental
Outrageous,unconscionable
Overseer,superintendent
Ownership,proprietorship
Pain,unpleasantness
Peculiar,characteristic
Periphrasis,circumlocution
Personalised,individualized
Philosopher,existentialist
Physics,thermodynamics
Pinkeye,conjunctivitis
Position,ambassadorship
,apprenticeship
Prejudiced,discriminatory
Prepared,preconditioned
Preschooler,kindergartener
Procedure,fingerprinting
Proceeding,naturalisation
,naturalization
Protestant,fundamentalist
Psychoactive,hallucinogenic
Quality of,expressiveness
Rapprochement,reconciliation
Rationality,reasonableness
Reading,interpretation
Reclamation,rehabilitation
Recognition,acknowledgment
Reduction,simplification
Reflection,thoughtfulness
Related to,archaeological
Relaxation,liberalisation
,liberalization
Rendering,interpretation
Repair,reconstruction
Repairman,troubleshooter
Responsibility,accountability
Restoration,gentrification
,rehabilitation
Resurgence,revitalisation
,revitalization
Romanticist,sentimentalist
Run-down,malfunctioning
Said,aforementioned
Scientist,paleontologist
Scornfully,contemptuously
Sectarian,denominational
Sedative,tranquillising
Selflessly,altruistically
Semblance,verisimilitude
Sensitivity,predisposition
,responsiveness
Set of techniques,psychoanalysis
Shakeup,reorganisation
,reorganization
Shallowness,superficiality
Shift,transformation
Showily,ostentatiously
Small businessman,concessionaire
Social scientist,anthropologist
Specialized,differentiated
Specific,circumstantial
Speech act,congratulation
Sphere,conglomeration
Stain,discolouration
State of,susceptibility
Sterilization,pasteurisation
,pasteurization
Storminess,boisterousness
Strength,persuasiveness
Sweeping,indiscriminate
Teaching,indoctrination
Tending away,decentralising
,decentralizing
Termination,discontinuance
Toiletry,antiperspirant
Too small,inconsiderable
Treat,hyperventilate
Unidentifiable,unrecognizable
Unified,interconnected
Unmanageable,uncontrollable
Unplanned,unpremeditated
Unpredictability,capriciousness
Voice,representative
Walk,constitutional
Waxy,impressionable
Well,advantageously
Without reserve,wholeheartedly
Accidentally,unintentionally
Adaptation,acclimatisation
,acclimatization
Adjustment,synchronisation
,synchronization
Adulterous,extracurricular
Afterthought,reconsideration
Agreed upon,uncontroversial
Arteriosclerosis,atherosclerosis
As if,microscopically
Automation,computerization
Balance,proportionality
Cameraman,cinematographer
Capitalistic,individualistic
Categorically,unconditionally
Chemical phenomenon,crystallisation
,crystallization
Coeval,contemporaneous
Cognitive state,unconsciousness
Conformity,conventionality
Defense mechanism,rationalisation
Defiance,insubordination
Delay,procrastination
Detective,plainclothesman
Dictatorship,totalitarianism
Differentiable,distinguishable
Dirty,unsportsmanlike
Disarrangement,disorganisation
,disorganization
Discontentment,dissatisfaction
Disenchantment,disillusionment
Distinction,differentiation
Doctrine,humanitarianism
Embezzled,misappropriated
Enterprising,entrepreneurial
Environmentalist,conservationist
Exclusion,excommunication
Expertness,professionalism
Explanation,rationalization
Fight,competitiveness
Foreign policy,noninterference
,nonintervention
Friendliness,neighbourliness
Gimmick,whatchamacallit
Greed,acquisitiveness
Grower,agriculturalist
However,notwithstanding
Human,anthropomorphic
Human-centered,anthropocentric
Imagination,resourcefulness
Impregnability,invulnerability
Incarnation,personification
Inconsiderateness,thoughtlessness
Inconsistency,incompatibility
Inconvenience,inaccessibility
Increase,intensification
Inflation,pretentiousness
Inordinately,extraordinarily
Inquiry,experimentation
Lacking the rights,underprivileged
Magisterially,authoritatively
Manoeuvrability,maneuverability
Medical care,hospitalisation
Minus,disadvantageous
Misinterpretation,misconstruction
Mistake,misapprehension
Musician,instrumentalist
Mutuality,interdependence
Myopia,nearsightedness
Normalisation,standardisation
,standardization
Oculist,ophthalmologist
Orchestration,instrumentation
Outright,instantaneously
Patronisingly,condescendingly
Pertaining to,electromagnetic
Physics,crystallography
Pityingly,compassionately
Polemically,controversially
Powerlessness,ineffectiveness
Praise,congratulations
Privacy,confidentiality
Ratio,proportionality
Rebelliousness,insubordination
Recognition,acknowledgement
Religiously,conscientiously
Restriction,circumscription
Rightness,appropriateness
Scientist,palaeontologist
Similar,interchangeable
Sneakily,surreptitiously
Social control,nationalisation
,nationalization
Square,straightforward
Termination,discontinuation
Throughout the world,internationally
Time period,hospitalization
Uncorroborated,unsubstantiated
Unimportant,inconsequential
Unworldly,unsophisticated
Variegation,diversification
Voiceless,disenfranchised
