"""The C++ header a table generator of cli/ writes: its comment, a struct of
the row's fields and one constexpr array of the rows, one row a line."""


def print_table_header(comment, struct, fields, array, rows):
    """`comment`: lines without "// "; `fields`: C++ member declarations;
    `rows`: each row as the array holds it, its comma included."""
    for line in comment:
        print("// " + line if line else "//")
    print("#pragma once")
    print()
    print("namespace kanzaro::cli {")
    print()
    print(f"struct {struct} {{")
    for field in fields:
        print(f"  {field}")
    print("};")
    print()
    print("// clang-format off")
    print(f"inline constexpr {struct} {array}[] = {{")
    for row in rows:
        print(f"    {row}")
    print("};")
    print("// clang-format on")
    print()
    print("}  // namespace kanzaro::cli")
