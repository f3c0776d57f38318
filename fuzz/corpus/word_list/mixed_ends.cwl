a,ABb,CD
c,EF
,GH,extra

,
