# The month calendar control and its grid.
target_sources(selvane_components PRIVATE)
