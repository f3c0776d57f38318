Łódź,CITY
Snowman ☃,WINTER
