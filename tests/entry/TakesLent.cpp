// A module that takes only what its program lends.
int Lent(int value);

int FromModule(int value) { return Lent(value); }
