// Prints every byte the module's table Glyphs holds, in hex.
import { Glyphs } from "./table.mjs";

if (!(Glyphs instanceof Uint8Array)) throw new Error("Glyphs is no Uint8Array");
console.log(Buffer.from(Glyphs).toString("hex"));
