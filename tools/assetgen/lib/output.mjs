// Writes files the same way on every run: fixed key order (as built), two-space indents,
// arrays of numbers kept on one line, a final newline.
import { mkdirSync, writeFileSync, rmSync } from 'node:fs';
import { dirname } from 'node:path';

export function stringify(value, indent = '') {
  if (value === null || typeof value !== 'object') return JSON.stringify(value);
  if (Array.isArray(value)) {
    if (value.length === 0) return '[]';
    if (onlyNumbers(value)) return JSON.stringify(value);
    const inner = indent + '  ';
    return `[\n${value.map((v) => inner + stringify(v, inner)).join(',\n')}\n${indent}]`;
  }
  const keys = Object.keys(value).filter((k) => value[k] !== undefined);
  if (keys.length === 0) return '{}';
  const inner = indent + '  ';
  return `{\n${keys.map((k) => `${inner}${JSON.stringify(k)}: ${stringify(value[k], inner)}`).join(',\n')}\n${indent}}`;
}

function onlyNumbers(array) {
  return array.every((v) => typeof v === 'number' || (Array.isArray(v) && onlyNumbers(v)));
}

export function writeJson(path, value) {
  writeFile(path, stringify(value) + '\n');
}

export function writeFile(path, content) {
  mkdirSync(dirname(path), { recursive: true });
  writeFileSync(path, content);
}

export function clearFolder(path) {
  rmSync(path, { recursive: true, force: true });
}

export const round = (v, digits = 3) => Math.round(v * 10 ** digits) / 10 ** digits;
