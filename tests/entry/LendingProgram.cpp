// A program that lends its modules one function and keeps the other to itself.
int Lent(int value) { return value + 1; }
int Kept(int value) { return value + 2; }

int main(int argc, char **) { return Lent(argc) + Kept(argc) == 2 * argc + 3 ? 0 : 1; }
