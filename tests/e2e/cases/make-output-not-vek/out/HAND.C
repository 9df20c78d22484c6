int hand;
