"""Reading a schema description: types, attribute kinds and records.

The grammar is the same for every schema; a profile (see profile.py) says
how names look, which type LOGICAL is, which features the schema may use and
how many types of each kind it must hold.
"""

import re

PRIMITIVES = ('string', 'real', 'integer', 'boolean', 'logical')


class SchemaError(Exception):
    pass


class Kind:
    """An attribute kind: optional, list depth and a base type."""

    def __init__(self, text, line, profile):
        self.text = text
        self.line = line
        self.profile = profile
        words = text.split()
        self.optional = False
        self.depth = 0
        if words and words[0] == 'optional':
            self.optional = True
            words = words[1:]
        while len(words) >= 3 and words[0] in ('list', 'set', 'bag') and words[1] == 'of':
            self.depth += 1
            words = words[2:]
        if len(words) != 1 or not (words[0] in PRIMITIVES or profile.name_re.match(words[0])):
            raise SchemaError('line %d: cannot read the kind "%s"' % (line, text))
        self.base = words[0]
        self.type = None  # resolved: 'string' ... or a Type

    def resolve(self, schema):
        if self.base in PRIMITIVES:
            self.type = self.base
            if self.base == 'logical':
                self.type = schema.enums[self.profile.logical]
            return
        t = schema.types.get(self.base)
        if t is None or t.kind == 'value' or t.kind == 'combined':
            raise SchemaError('line %d: unknown type "%s"' % (self.line, self.base))
        self.type = t

    def is_ref(self):
        return not isinstance(self.type, str) and self.type.kind == 'entity'

    def is_select(self):
        return not isinstance(self.type, str) and self.type.kind == 'select'

    def carries_entities(self):
        return self.is_ref() or self.is_select()

    def scalar_cpp(self):
        t = self.type
        if t == 'string':
            return self.profile.string_type
        if t == 'real':
            return 'double'
        if t == 'integer':
            return 'int'
        if t == 'boolean':
            return 'bool'
        if t.kind == 'entity':
            return 'boost::intrusive_ptr<%s>' % t.cls
        return t.cls

    def cpp(self):
        s = self.scalar_cpp()
        for _ in range(self.depth):
            s = '%s<%s >' % (self.profile.list_type, s)
        if self.optional:
            s = 'boost::optional<%s >' % s
        return s

    def initializer(self):
        if self.optional or self.depth:
            return ''
        t = self.type
        if t == 'real':
            return ' = 0.0'
        if t == 'integer':
            return ' = 0'
        if t == 'boolean':
            return ' = false'
        if not isinstance(t, str) and t.kind == 'enum':
            return ' = %s' % t.enumerator(0)
        return ''


class Attribute:
    def __init__(self, owner, name, kind, line):
        self.owner = owner
        self.name = name
        self.kind = kind
        self.line = line


class Type:
    def __init__(self, kind, name, line, profile):
        self.kind = kind        # entity, select, enum, value, combined
        self.name = name
        self.line = line
        self.supers = []        # entity: [(name, virtual)], resolved to [(Type, virtual)]
        self.attrs = []
        self.overrides = []     # [(word, [args], line)]
        self.members = []       # select: [(typed, name)]
        self.literals = []      # enum
        self.value = None       # value: Kind
        self.covers = []        # combined: [keyword]
        prefix = profile.schema_package + '_'
        if kind == 'value':
            self.cls = '%s%sEntity' % (prefix, profile.class_name(name))
            self.keyword = name.upper()
        elif kind == 'combined':
            self.cls = '%sCombined%s' % (prefix, profile.class_name(name))
            self.keyword = 'COMBINED_' + name.upper()
        else:
            self.cls = prefix + profile.class_name(name)
            self.keyword = name.upper() if kind == 'entity' else None
        self.unit = None

    def enumerator(self, index):
        return '%s_%s' % (self.cls, self.literals[index])

    def has_accept(self):
        return self.kind in ('entity', 'value', 'combined')

    def override(self, word):
        for w, args, line in self.overrides:
            if w == word:
                return args
        return None


class Schema:
    def __init__(self, profile):
        self.profile = profile
        self.types = {}      # entities, selects, enums by name
        self.values = {}
        self.combined = {}
        self.enums = {}
        self.order = []

    def add(self, t):
        table = {'value': self.values, 'combined': self.combined}.get(t.kind, self.types)
        if t.name in table:
            raise SchemaError('line %d: "%s" is defined twice' % (t.line, t.name))
        table[t.name] = t
        if t.kind == 'enum':
            self.enums[t.name] = t
        self.order.append(t)


def parse(path, profile):
    schema = Schema(profile)
    name = profile.name_pattern
    current = None
    with open(path, encoding='utf-8') as f:
        lines = f.read().split('\n')
    for number, raw in enumerate(lines, 1):
        text = raw.split('#', 1)[0].rstrip()
        if not text.strip():
            continue
        indented = text[0] in ' \t'
        text = text.strip()
        if indented:
            if current is None:
                raise SchemaError('line %d: indented line outside a type' % number)
            if current.kind in ('select', 'enum'):
                if not text.startswith('|') and (current.members or current.literals):
                    raise SchemaError('line %d: a continued list starts with "|"' % number)
                add_items(current, text.lstrip('|'), number, profile)
            elif current.kind == 'entity':
                if text.startswith('@'):
                    m = re.match(r'^@([a-z_]+)\s*(.*)$', text)
                    if not m:
                        raise SchemaError('line %d: cannot read the override "%s"' % (number, text))
                    if 'overrides' not in profile.features:
                        raise SchemaError('line %d: this schema takes no overrides' % number)
                    args = [a.strip() for a in m.group(2).split(',') if a.strip()]
                    current.overrides.append((m.group(1), args, number))
                else:
                    m = re.match(r'^(%s)\s*:\s*(.+)$' % name, text)
                    if not m:
                        raise SchemaError('line %d: cannot read the attribute "%s"' % (number, text))
                    current.attrs.append(Attribute(current, m.group(1), Kind(m.group(2), number, profile), number))
            else:
                raise SchemaError('line %d: "%s" takes no indented lines' % (number, current.kind))
            continue
        m = re.match(r'^entity\s+(%s)\s*(?::\s*(.+))?$' % name, text)
        if m:
            current = Type('entity', m.group(1), number, profile)
            if m.group(2):
                for s in m.group(2).split(','):
                    w = s.split()
                    if len(w) == 2 and w[0] == 'virtual':
                        current.supers.append((w[1], True))
                    elif len(w) == 1:
                        current.supers.append((w[0], False))
                    else:
                        raise SchemaError('line %d: cannot read the supertype "%s"' % (number, s))
                if len(current.supers) > 1 and 'multiple_supertypes' not in profile.features:
                    raise SchemaError('line %d: "%s" may have one supertype only' % (number, current.name))
                if any(v for _, v in current.supers) and 'virtual_supertypes' not in profile.features:
                    raise SchemaError('line %d: this schema has no virtual supertypes' % number)
            schema.add(current)
            continue
        m = re.match(r'^(select|enum)\s+(%s)\s*=(.*)$' % name, text)
        if m:
            current = Type(m.group(1), m.group(2), number, profile)
            add_items(current, m.group(3), number, profile)
            schema.add(current)
            continue
        m = re.match(r'^value\s+(%s)\s*:\s*(.+)$' % name, text)
        if m:
            current = Type('value', m.group(1), number, profile)
            current.value = Kind(m.group(2), number, profile)
            schema.add(current)
            continue
        m = re.match(r'^combined\s+(%s)\s+covers\s+(.+)$' % name, text)
        if m:
            if 'combined' not in profile.features:
                raise SchemaError('line %d: this schema has no combined types' % number)
            current = Type('combined', m.group(1), number, profile)
            current.covers = [c.strip() for c in m.group(2).split(',')]
            schema.add(current)
            continue
        raise SchemaError('line %d: cannot read "%s"' % (number, text))
    resolve(schema)
    return schema


def add_items(t, text, number, profile):
    for item in text.split('|'):
        item = item.strip()
        if not item:
            continue
        if t.kind == 'enum':
            if not re.match(r'^[A-Z][A-Z0-9_]*$', item):
                raise SchemaError('line %d: cannot read the literal "%s"' % (number, item))
            if item in t.literals:
                raise SchemaError('line %d: literal "%s" twice' % (number, item))
            t.literals.append(item)
        else:
            w = item.split()
            if len(w) == 2 and w[0] == 'typed' and profile.name_re.match(w[1]):
                t.members.append((True, w[1], number))
            elif len(w) == 1 and profile.name_re.match(w[0]):
                t.members.append((False, w[0], number))
            else:
                raise SchemaError('line %d: cannot read the member "%s"' % (number, item))


def resolve(schema):
    profile = schema.profile
    if profile.logical not in schema.enums:
        raise SchemaError('the schema has no enumeration "%s"' % profile.logical)
    if schema.enums[profile.logical].literals != ['F', 'T', 'U']:
        raise SchemaError('line %d: the enumeration "%s" holds F | T | U, the logical values in file order'
                          % (schema.enums[profile.logical].line, profile.logical))
    for t in schema.order:
        if t.kind == 'entity':
            resolved = []
            for name, virtual in t.supers:
                if name == 'base_entity' and 'virtual_supertypes' in profile.features:
                    if not virtual or len(t.supers) != 1:
                        raise SchemaError('line %d: base_entity stands alone and virtual' % t.line)
                    t.virtual_root = True
                    continue
                s = schema.types.get(name)
                if s is None or s.kind != 'entity':
                    raise SchemaError('line %d: unknown supertype "%s"' % (t.line, name))
                resolved.append((s, virtual))
            t.supers = resolved
            if not hasattr(t, 'virtual_root'):
                t.virtual_root = False
            names = set()
            for a in t.attrs:
                if a.name in names:
                    raise SchemaError('line %d: attribute "%s" twice' % (a.line, a.name))
                names.add(a.name)
                a.kind.resolve(schema)
        elif t.kind == 'select':
            members = []
            for typed, name, line in t.members:
                m = schema.values.get(name) if typed else schema.types.get(name)
                if m is None or (not typed and m.kind != 'entity'):
                    raise SchemaError('line %d: unknown select member "%s"' % (line, name))
                members.append(m)
            t.members = members
        elif t.kind == 'value':
            t.value.resolve(schema)
        elif t.kind == 'combined':
            main = schema.types.get(t.name)
            if main is None or main.kind != 'entity':
                raise SchemaError('line %d: unknown main type "%s"' % (t.line, t.name))
            t.main = main
    # Supertype cycles, then the rules that hold across the schema.
    for t in schema.order:
        if t.kind == 'entity':
            seen = set()
            stack = [t]
            while stack:
                x = stack.pop()
                for s, _ in x.supers:
                    if s is t:
                        raise SchemaError('line %d: "%s" is its own supertype' % (t.line, t.name))
                    if s.name not in seen:
                        seen.add(s.name)
                        stack.append(s)
    for t in schema.order:
        if t.kind == 'combined':
            expected = sorted(a.keyword for a in [t.main] + ancestors(t.main))
            if sorted(k.upper() for k in t.covers) != expected:
                raise SchemaError('line %d: combined %s covers %s, its main type and supertypes are %s'
                                  % (t.line, t.name, ', '.join(t.covers), ', '.join(e.lower() for e in expected)))
            t.levels = chain(t.main)
    for t in schema.order:
        if t.kind == 'entity':
            record(t)
            for word, args, line in t.overrides:
                if word not in ('integer', 'full_secondary', 'derived'):
                    raise SchemaError('line %d: unknown override "@%s"' % (line, word))
    counts = {k: 0 for k in profile.expected}
    for t in schema.order:
        counts[t.kind] += 1
    for k, n in profile.expected.items():
        if counts[k] != n:
            raise SchemaError('the schema has %d %s types, the kit expects %d' % (counts[k], k, n))
    classes = {}
    keywords = {}
    for t in schema.order:
        if t.cls in classes:
            raise SchemaError('line %d: class %s also made by line %d' % (t.line, t.cls, classes[t.cls]))
        classes[t.cls] = t.line
        if t.has_accept():
            if t.keyword in keywords:
                raise SchemaError('line %d: keyword %s also used by line %d' % (t.line, t.keyword, keywords[t.keyword]))
            keywords[t.keyword] = t.line
    if profile.case_blind_names:
        # Class names that differ only in letter case would make keywords
        # and file names that collide.
        folded = {}
        for t in schema.order:
            key = t.cls.upper()
            if key in folded and folded[key][0] != t.cls:
                raise SchemaError('line %d: class %s differs from %s (line %d) only in letter case'
                                  % (t.line, t.cls, folded[key][0], folded[key][1]))
            folded[key] = (t.cls, t.line)


def ancestors(t):
    """Every supertype of t, each once."""
    out = []
    for s, _ in t.supers:
        for x in [s] + ancestors(s):
            if x not in out:
                out.append(x)
    return out


def chain(t):
    """t and its supertypes, main first, each once, in the order of the
    supertype chain (depth first, base order)."""
    out = [t]
    for s, _ in t.supers:
        for x in chain(s):
            if x not in out:
                out.append(x)
    return out


class Entry:
    """One attribute in the record of a type, with how it is written."""

    def __init__(self, attr, mode='plain'):
        self.attr = attr
        self.mode = mode


def record(t):
    """The attributes of a simple instance of t, in file order: the first
    supertype with its inherited attributes, each further supertype with its
    own only (or in full when the type asks for it), then t's own."""
    if hasattr(t, 'record'):
        return t.record
    out = []
    full = t.override('full_secondary') is not None
    for i, (s, _) in enumerate(t.supers):
        if i == 0 or full:
            out += [Entry(e.attr, e.mode) for e in record(s)]
        else:
            out += [Entry(a) for a in s.attrs]
    for word, mode in (('integer', 'integer'), ('derived', 'derived')):
        for name in t.override(word) or []:
            hits = [e for e in out if e.attr.name == name]
            if not hits:
                raise SchemaError('line %d: "%s" inherits no attribute "%s"' % (t.line, t.name, name))
            for e in hits:
                if mode == 'integer' and e.attr.kind.type != 'real':
                    raise SchemaError('line %d: "@integer %s" needs a real attribute' % (t.line, name))
                e.mode = mode
    t.record = out + [Entry(a) for a in t.attrs]
    return t.record
