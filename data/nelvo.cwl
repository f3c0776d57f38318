Body of water,sea
,lake
Planet,mars
