"""Material-styled widgets and the services they share."""
