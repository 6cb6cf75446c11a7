"""What tools/ and bench/ share: the problems and their programs (problems), running one program
measured and interruptibly (process), instance generators (gen), answers judged against the
reference's (check) by each problem's checker (checkers, whose rules stand alone in checking) and
the divergence hunt (hunting)."""
