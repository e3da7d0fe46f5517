# Prints the bytes the table Glyphs holds, in hex: a dict's as "code:bytes" lines by code.
import runpy

glyphs = runpy.run_path("table.py")["Glyphs"]
if isinstance(glyphs, dict):
    for code in sorted(glyphs):
        print(f"{code:02x}:{glyphs[code].hex()}")
else:
    print(glyphs.hex())
