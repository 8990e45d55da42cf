// pre
