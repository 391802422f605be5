'use strict';
const zlib = require('node:zlib');

// PNG pictures the stand-in draws itself (the news pictures): 8-bit RGBA, filter 0 on every row.

const CRC_TABLE = (() => {
  const table = new Uint32Array(256);
  for (let n = 0; n < 256; n++) {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    table[n] = c >>> 0;
  }
  return table;
})();

function crc32(buffer) {
  let c = 0xffffffff;
  for (const byte of buffer) c = CRC_TABLE[(c ^ byte) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
  const length = Buffer.alloc(4);
  length.writeUInt32BE(data.length);
  const body = Buffer.concat([Buffer.from(type, 'ascii'), data]);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(body));
  return Buffer.concat([length, body, crc]);
}

// `pixel(x, y)` gives [r, g, b, a] for every pixel.
function encodePng(width, height, pixel) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header[8] = 8; // bit depth
  header[9] = 6; // RGBA
  const rows = Buffer.alloc(height * (width * 4 + 1));
  for (let y = 0; y < height; y++) {
    const row = y * (width * 4 + 1);
    for (let x = 0; x < width; x++) {
      const [r, g, b, a] = pixel(x, y);
      const at = row + 1 + x * 4;
      rows[at] = r;
      rows[at + 1] = g;
      rows[at + 2] = b;
      rows[at + 3] = a;
    }
  }
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk('IHDR', header),
    chunk('IDAT', zlib.deflateSync(rows)),
    chunk('IEND', Buffer.alloc(0)),
  ]);
}

// The news pictures by name: a winter sky with snowflakes, and a banner of the game's colours.
const PICTURES = {
  winter: () => encodePng(800, 300, (x, y) => {
    // A flake in some of the 24-pixel cells, at the cell's centre.
    const cx = Math.floor(x / 24);
    const cy = Math.floor(y / 24);
    const dx = (x % 24) - 12;
    const dy = (y % 24) - 12;
    if ((cx * 31 + cy * 17) % 7 === 0 && dx * dx + dy * dy <= 16) return [255, 255, 255, 255];
    const t = y / 300;
    return [Math.round(40 + 60 * t), Math.round(90 + 80 * t), Math.round(160 + 70 * t), 255];
  }),
  banner: () => encodePng(600, 120, (x, y) => {
    const stripe = Math.floor(x / 40) % 2 === 0;
    return stripe ? [222, 136, 0, 255] : [0, 170, 61, y < 60 ? 255 : 200];
  }),
};

function newsPicture(name) {
  const make = PICTURES[name];
  return make ? make() : null;
}

module.exports = { encodePng, newsPicture, crc32 };
