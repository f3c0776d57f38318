Planet,MARS
,VENUS
God of war,MARS
Café owner,PATRON
No solution
