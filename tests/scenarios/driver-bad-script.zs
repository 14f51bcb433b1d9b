# The driver refuses a script with a bad line before anything runs.
# exit: 2
frames 1
frames soon
