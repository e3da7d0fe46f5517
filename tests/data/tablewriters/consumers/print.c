/* Prints every byte the table Glyphs holds, in hex, as the program sees it. */
#include <stdio.h>

#include "table.c"

int main(void)
{
    const unsigned char *bytes = (const unsigned char *)Glyphs;
    for (size_t i = 0; i < sizeof Glyphs; ++i)
        printf("%02x", bytes[i]);
    printf("\n");
    return 0;
}
