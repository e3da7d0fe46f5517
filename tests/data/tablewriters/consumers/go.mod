module fonttest

go 1.19
