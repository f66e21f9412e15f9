// The floor of a command-line run: a C++ program that writes one line.
#include <iostream>

int main() { std::cout << "Емкость конденсатора C1: 982 пФ\n"; }
