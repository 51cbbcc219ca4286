#!/usr/bin/env python3
# The yardstick of the macro benchmark BM_MakroSchleifeRechnen (makro.cpp):
# the same 1,000,000 passes in Python, with module-level variables as the
# macro's named variables. Per pass: two variable reads, an addition, a
# multiplication, a division, a subtraction and two assignments. Prints the
# seconds the loop took (whole-process timing works as well).
import time


def main():
    beginn = time.perf_counter()
    global s, i
    s = 0
    i = 0
    for _ in range(1000000):
        s = (s + i) * 3 / 3
        i = i + 1
        s - 1
    print(f"{time.perf_counter() - beginn:.4f}")


if __name__ == "__main__":
    main()
