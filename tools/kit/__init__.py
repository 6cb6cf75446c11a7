"""What tools/ and bench/ share: the problems and their programs (problems), running one program
measured and interruptibly (process), instance generators (gen), answer checkers (check) and the
divergence hunt (hunting)."""
