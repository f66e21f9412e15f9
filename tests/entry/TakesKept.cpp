// A module that takes a function its program keeps to itself.
int Lent(int value);
int Kept(int value);

int FromModule(int value) { return Lent(value) + Kept(value); }
