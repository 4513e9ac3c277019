// Until the lunar model lands, the model library needs one translation unit.
