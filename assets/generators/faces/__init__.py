"""The designs of the card faces, and the lettering and figures that they share."""
