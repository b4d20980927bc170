#!/usr/bin/env python3
"""Fails when panels/tangram/movie.json is not what make_movie.py makes, so that
the checks run on the committed movie (its commands among them) hold for the
script too. Usage: movie_current.py <panels/tangram>"""
import json
import sys

folder = sys.argv[1]
sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, folder)
import make_movie  # noqa: E402

made = json.dumps(make_movie.movie(), ensure_ascii=False, indent=1) + "\n"
with open(folder + "/movie.json", encoding="utf-8") as f:
    committed = f.read()
if made != committed:
    sys.exit("panels/tangram/movie.json differs from what make_movie.py makes: regenerate it")
