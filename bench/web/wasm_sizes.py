#!/usr/bin/env python3
"""What a WebAssembly file is made of: bytes per section, and code bytes per function summed
by where the function comes from (our namespaces, libc++ parts, nlohmann json, SDL, FreeType,
libc). The function names come from the wasm's "name" section, so link once with
--profiling-funcs (the shipped wasm has none).

Given the static libraries the game was linked from (--lib, e.g. build-web/prefix/lib/*.a and
emscripten's libc.a, libc++.a, ...), a C function is put under the library that defines it;
C++ names are sorted by namespace first, since a template's code sits in whichever object used it.

Usage: bench/web/wasm_sizes.py sudoku.wasm [--lib ARCHIVE ...] [--top N] [--group TEXT ...]
"""
import argparse
import re
import subprocess
import sys
from collections import defaultdict

SECTION_NAMES = {0: 'custom', 1: 'type', 2: 'import', 3: 'function', 4: 'table', 5: 'memory',
                 6: 'global', 7: 'export', 8: 'start', 9: 'element', 10: 'code', 11: 'data',
                 12: 'datacount', 13: 'tag'}


def leb(data, pos):
    """An unsigned LEB128 number at pos: (value, position after it)."""
    value = shift = 0
    while True:
        byte = data[pos]
        pos += 1
        value |= (byte & 0x7F) << shift
        if byte < 0x80:
            return value, pos
        shift += 7


def name_at(data, pos):
    length, pos = leb(data, pos)
    return data[pos:pos + length].decode('utf-8', 'replace'), pos + length


def sections(data):
    """(id, custom name or '', payload start, payload end) of each section."""
    if data[:4] != b'\0asm':
        sys.exit('not a WebAssembly file')
    pos = 8
    while pos < len(data):
        sid = data[pos]
        size, start = leb(data, pos + 1)
        end = start + size
        name = name_at(data, start)[0] if sid == 0 else ''
        yield sid, name, start, end
        pos = end


def imported_function_count(data, start):
    count, pos = leb(data, start)
    functions = 0
    for _ in range(count):
        _, pos = name_at(data, pos)
        _, pos = name_at(data, pos)
        kind = data[pos]
        pos += 1
        if kind == 0:  # function: type index
            _, pos = leb(data, pos)
            functions += 1
        elif kind == 1:  # table: element type, limits
            pos += 1
            flags = data[pos]
            _, pos = leb(data, pos + 1)
            if flags & 1:
                _, pos = leb(data, pos)
        elif kind == 2:  # memory: limits
            flags = data[pos]
            _, pos = leb(data, pos + 1)
            if flags & 1:
                _, pos = leb(data, pos)
        elif kind == 3:  # global: value type, mutability
            pos += 2
        else:  # tag
            pos += 1
            _, pos = leb(data, pos)
    return functions


def body_sizes(data, start):
    count, pos = leb(data, start)
    sizes = []
    for _ in range(count):
        size, body = leb(data, pos)
        sizes.append(body + size - pos)
        pos = body + size
    return sizes


def function_names(data, start, end):
    _, pos = name_at(data, start)
    names = {}
    while pos < end:
        kind = data[pos]
        size, pos = leb(data, pos + 1)
        if kind == 1:
            count, p = leb(data, pos)
            for _ in range(count):
                index, p = leb(data, p)
                names[index], p = name_at(data, p)
        pos += size
    return names


def demangle(names):
    mangled = [n for n in names if n.startswith('_Z')]
    if not mangled:
        return {}
    out = subprocess.run(['c++filt'], input='\n'.join(mangled), capture_output=True, text=True,
                         check=True).stdout.splitlines()
    return dict(zip(mangled, out))


# Where a function comes from, tried in order on the demangled name; the first match wins.
ORIGINS = [
    ('json (nlohmann)', r'nlohmann::'),
    ('CLI11', r'CLI::'),
    ('ours: engine::sdl', r'^(\S+ )?\(?engine::sdl::'),
    ('ours: engine', r'^(\S+ )?\(?engine::'),
    ('ours: creator', r'^(\S+ )?\(?creator::'),
    ('ours: ui', r'^(\S+ )?\(?ui::'),
    ('ours: services', r'^(\S+ )?\(?services::'),
    ('ours: scene', r'^(\S+ )?\(?scene::'),
    ('ours: board', r'^(\S+ )?\(?board::'),
    ('ours: puzzle', r'^(\S+ )?\(?puzzle::'),
    ('ours: game', r'^(\S+ )?\(?game::'),
    ('ours: app', r'^(\S+ )?\(?app::'),
    ('ours: core', r'^(\S+ )?\(?core::'),
    ('ours: monetization', r'^(\S+ )?\(?monetization::'),
    ('libc++ iostream and locale', r'std::__2::(basic_(i|o)?stream|basic_(string|stream)buf|basic_[io]fstream|basic_filebuf|'
     r'ios_base|basic_ios|locale|ctype|num_(get|put)|money|time_(get|put)|codecvt|collate|messages|moneypunct|numpunct|'
     r'__num_(get|put)|__stdinbuf|__stdoutbuf|__time|__money|__codecvt|__narrow_to_utf8|__widen_from_utf8|'
     r'basic_istringstream|basic_ostringstream|basic_stringstream|istreambuf_iterator|ostreambuf_iterator|use_facet|__scan_keyword|'
     r'__do_nothing|__check_grouping|__cloc|__libcpp_|__get_up_to_n_digits|__get_ws|__get)'),
    ('libc++ filesystem', r'std::__2::__fs::'),
    ('libc++ function', r'std::__2::__function::'),
    ('libc++ regex', r'std::__2::(basic_regex|__match|__state|__owns|__bracket|__node|regex_|match_results|__lookahead|__loop|__l_anchor|__r_anchor|__back_ref|__alternate|__empty)'),
    ('libc++ other std::', r'std::'),
    ('C++ runtime (abi, exceptions)', r'^(__cxa|__cxxabiv1|__gxx|_Unwind|__dynamic_cast|__cxx_|is_equal|operator new|operator delete|'
     r'abort_message|demangling|\(anonymous namespace\)::itanium_demangle|__class_type_info|__si_class|__vmi_class|'
     r'__base_class|__pointer_type|__fundamental|__getTypeName|typeinfo|vtable|guard variable|__emscripten_)'),
    ('SDL2_ttf', r'^TTF_'),
    ('SDL2_mixer', r'^Mix_|^_Mix_|^mix_'),
    ('SDL2', r'^SDL_|^Emscripten_|^SDL|^Android|^_SDL'),
    ('FreeType', r'^(FT_|ft_|tt_|TT_|cff_|CFF_|af_|ps_|t1_|T1_|t42_|pfr_|psh_|pcf_|bdf_|fnt_|gray_|cid_|winfnt_|'
     r'afm_|tt_face|sfnt_|pshinter|Ins_|_iup|Direct_Move|Move_|Project|Dual_Project|Round_|Compute_|Read_CVT|Write_CVT|'
     r'Current_|Get_Short|Ins|Modify_CVT|Move_CVT|TT_|Norm|Normalize|Free_|Init_|Check_|Cur_|BOUNDS|cf2_|psaux|t2_|'
     r'Horizontal_|Vertical_|Line_|Bezier|Conic|Cubic|New_Profile|End_Profile|Insert_Y|Draw_Sweep|Render_|Finalize|'
     r'Decompose|Split_|Convert|Vertical_Sweep|Horizontal_Sweep|Set_High|Sort|gray|FNT_|psnames_|ps_unicode|'
     r'afm|cff|sfnt|tt|ps|t1|pfr|psh|cf2|ft)'),
    ('libc', r'^(mem|str|__|_|printf|vf?s?n?printf|fmt_|pop_arg|out|pad|getint|fmt|sn?printf|f|s|a|w|is|to|ato|qsort|bsearch|'
     r'frexp|scalbn|exp|log|pow|sin|cos|tan|sqrt|floor|ceil|round|trunc|mod|nan|hypot|atan|acos|asin|cbrt|ldexp|'
     r'isw|isa|isd|iss|isu|isl|isp|isx|tolower|toupper|wc|mb|btowc|getenv|setlocale|newlocale|freelocale|uselocale|'
     r'emscripten|dlmalloc|dlfree|malloc|free|calloc|realloc|posix_memalign|sbrk|abort|exit|raise|time|clock|'
     r'gettimeofday|localtime|gmtime|mktime|strftime|srand|rand|open|close|read|write|lseek|stat|fstat|opendir|readdir|'
     r'closedir|mkdir|unlink|rename|getcwd|chdir|access|isatty|perror|errno|dup|pipe|ungetc|getc|putc|ferror|feof|clearerr|'
     r'fopen|fclose|fread|fwrite|fseek|ftell|fflush|fputs|fgets|fputc|fgetc|puts|sscanf|vsscanf|vfscanf|scanf|strto|'
     r'wcsto|wmem|wcs|copysign|fmod|rint|lrint|expm1|log1p|log10|log2|sinh|cosh|tanh|atanh|acosh|asinh|erf|lgamma|tgamma)'),
]


def archive_symbols(archives):
    """Symbol name -> 'library/member' (the object file inside it), from llvm-nm."""
    defined = {}
    for archive in archives:
        library = re.sub(r'^lib|\.a$', '', archive.rsplit('/', 1)[-1])
        out = subprocess.run(['llvm-nm', '--defined-only', archive], capture_output=True, text=True).stdout
        member = ''
        for line in out.splitlines():
            if line.endswith(':') and ' ' not in line:
                member = line[:-1].replace('.cpp.o', '').replace('.c.o', '').replace('.o', '')
                continue
            parts = line.split()
            if len(parts) == 3 and parts[1] in 'TtWw':
                defined.setdefault(parts[2], f'{library}/{member}')
    return defined


def origin(name, mangled='', defined=None):
    """The label of where a function comes from: our namespace, json, or the library defining it."""
    label = origin_by_name(name)
    if label.startswith(('ours', 'json', 'CLI11')) or not defined:
        return label
    return defined.get(mangled, label)


def origin_by_name(name):
    for label, pattern in ORIGINS:
        if re.search(pattern, name):
            return label
    return 'other'


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('wasm')
    parser.add_argument('--top', type=int, default=40, help='largest functions to list')
    parser.add_argument('--group', action='append', default=[],
                        help='also sum the functions whose demangled name contains this text')
    parser.add_argument('--lib', action='append', default=[], help='a static library the game was linked from')
    parser.add_argument('--by-member', action='store_true', help='show each library by the object file that defines the code')
    parser.add_argument('--list', metavar='ORIGIN', help='list the functions of one origin, largest first')
    args = parser.parse_args()
    data = open(args.wasm, 'rb').read()

    imported = 0
    sizes = []
    names = {}
    print(f'{"section":<24}{"bytes":>12}')
    for sid, cname, start, end in sections(data):
        label = f'custom "{cname}"' if sid == 0 else SECTION_NAMES.get(sid, str(sid))
        print(f'{label:<24}{end - start:>12,}')
        if sid == 2:
            imported = imported_function_count(data, start)
        elif sid == 10:
            sizes = body_sizes(data, start)
        elif sid == 0 and cname == 'name':
            names = function_names(data, start, end)
    print(f'{"whole file":<24}{len(data):>12,}\n')
    if not names:
        print('(no "name" section: link with --profiling-funcs for the per-function figures)')
        return

    raw = [names.get(imported + i, f'function {imported + i}') for i in range(len(sizes))]
    readable = demangle(raw)
    defined = archive_symbols(args.lib)
    functions = []
    for mangled, size in zip(raw, sizes):
        name = readable.get(mangled, mangled)
        label = origin(name, mangled, defined)
        if not args.by_member:
            label = label.split('/')[0]
        functions.append((name, size, label))
    total = sum(sizes)

    by_origin = defaultdict(lambda: [0, 0])
    for name, size, label in functions:
        entry = by_origin[label]
        entry[0] += size
        entry[1] += 1
    print(f'{"code by origin":<36}{"bytes":>10}{"share":>8}{"functions":>11}')
    for label, (size, count) in sorted(by_origin.items(), key=lambda kv: -kv[1][0]):
        print(f'{label:<36}{size:>10,}{size / total:>8.1%}{count:>11,}')
    print(f'{"all code":<36}{total:>10,}{1:>8.1%}{len(functions):>11,}\n')

    for text in args.group:
        chosen = [s for n, s, _ in functions if text in n]
        print(f'containing "{text}": {sum(chosen):,} bytes in {len(chosen)} functions')
    if args.group:
        print()

    listed = functions if not args.list else [f for f in functions if f[2] == args.list]
    print(f'largest functions{"" if not args.list else " of " + args.list}:')
    for name, size, _ in sorted(listed, key=lambda f: -f[1])[:args.top]:
        print(f'{size:>9,}  {name[:150]}')


if __name__ == '__main__':
    main()
