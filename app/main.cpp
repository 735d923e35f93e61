// Placeholder until the director and the automation mode land.
int main() { return 0; }
