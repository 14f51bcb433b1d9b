# A failed expectation ends the run with status 1.
# exit: 1
frames 1
expect exists "No Such Object"
