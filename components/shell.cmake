# Notification-area icon, hyperlink label, launcher and the small toolkit pieces.
target_sources(selvane_components PRIVATE)
