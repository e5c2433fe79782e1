// Test support library; fixtures live beside this file.
