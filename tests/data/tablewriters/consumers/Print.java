// Prints every number the table Glyphs holds, in hex; each must be a byte 0..255.
public class Print {
    public static void main(String[] args) {
        StringBuilder text = new StringBuilder();
        for (int number : FontTable.Glyphs) {
            if (number < 0 || number > 255)
                throw new IllegalStateException("not a byte: " + number);
            text.append(String.format("%02x", number));
        }
        System.out.println(text);
    }
}
