Straße,WEG
Euro,€SIGN
,MONEY
