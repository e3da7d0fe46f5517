// Prints every byte the table Glyphs holds, in hex.
using System;
using System.Text;

public static class Print
{
    public static void Main()
    {
        var text = new StringBuilder();
        foreach (byte b in FontTable.Glyphs)
            text.Append(b.ToString("x2"));
        Console.WriteLine(text.ToString());
    }
}
