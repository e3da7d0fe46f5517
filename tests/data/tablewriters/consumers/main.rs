// Prints every byte the table Glyphs holds, in hex.
mod table;

fn main() {
    let text: String = table::Glyphs.iter().map(|byte| format!("{:02x}", byte)).collect();
    println!("{}", text);
}
