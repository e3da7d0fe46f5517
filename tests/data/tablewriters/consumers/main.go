// Prints every byte the table Glyphs of package font holds, in hex.
package main

import (
	"fmt"

	"fonttest/font"
)

func main() {
	for _, b := range font.Glyphs {
		fmt.Printf("%02x", b)
	}
	fmt.Println()
}
