"""Writes the ZIP fixtures of tests/core/ZipContainerTest.cpp with Python's zipfile module.

Run from this folder: python3 make_python_archives.py
"""
import io
import zipfile

HELLO = b"Hello, quarvel!\n"
COUNTING = bytes(i % 251 for i in range(1000))
STAMP = (2020, 5, 17, 12, 30, 0)


class NonSeekable(io.RawIOBase):
    """Makes zipfile write data descriptors, as it does for pipes."""

    def __init__(self):
        self.data = bytearray()

    def writable(self):
        return True

    def write(self, b):
        self.data += b
        return len(b)


def entries(archive, methods):
    for (name, data), method in zip(
        [("hello.txt", HELLO), ("data/counting.bin", COUNTING), ("empty.txt", b"")], methods
    ):
        info = zipfile.ZipInfo(name, STAMP)
        info.compress_type = method
        archive.writestr(info, data)


with zipfile.ZipFile("python_deflated.zip", "w") as z:
    entries(z, [zipfile.ZIP_DEFLATED] * 3)

with zipfile.ZipFile("python_stored.zip", "w") as z:
    entries(z, [zipfile.ZIP_STORED] * 3)

stream = NonSeekable()
with zipfile.ZipFile(stream, "w") as z:
    with z.open(zipfile.ZipInfo("hello.txt", STAMP), "w") as f:
        f.write(HELLO)
    info = zipfile.ZipInfo("data/counting.bin", STAMP)
    info.compress_type = zipfile.ZIP_DEFLATED
    with z.open(info, "w") as f:
        f.write(COUNTING)
    z.writestr(zipfile.ZipInfo("empty.txt", STAMP), b"")
with open("python_mixed.zip", "wb") as f:
    f.write(stream.data)
