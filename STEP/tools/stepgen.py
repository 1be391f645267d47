#!/usr/bin/env python3
"""Generates the STEP schema classes from STEP/schema/step.schema.

Reads only the description and writes C++ into the output folder:

  STEPSchema_<Name>.hxx       one light header per type (entities, typed values,
                              combined types, selects, enumerations)
  STEPSchema_Unit_NN.cxx      the operations of the types, a few dozen units
  STEPBase_EntityVisitor.*    the visitor interface over the schema
  STEPBase_VoidEntityVisitor.hxx
  STEPBase_GenericEntityVisitor.hxx  every class forwarded to one template
  STEPBase_KeywordRows.cxx    the keyword rows of the reader's table
  STEPWM_DriverDispatcher.*   the writer's visitor, one record writer per class
  step_samples.txt            one record per entity type, every attribute set,
                              for the tests

A file is rewritten only when its text changes, so touching the description
recompiles what the change reaches and nothing else.

  stepgen.py --out DIR SCHEMA   generate
  stepgen.py --list SCHEMA      print the names of the files it would write

Any unparsable line, unknown type, duplicate name or wrong count stops it with
a message naming the line, and the build fails.
"""

import os
import re
import sys

PRIMITIVES = ('string', 'real', 'integer', 'boolean', 'logical')
UNIT_COUNT = 24

# What the schema must hold; a change of these is a change of the kit's
# STEP coverage and is made here on purpose.
EXPECTED = {'entity': 311, 'value': 23, 'combined': 13, 'select': 44, 'enum': 20}


class SchemaError(Exception):
    pass


def class_name(name):
    return ''.join(p[:1].upper() + p[1:] for p in name.split('_'))


# =============================================================================
# Reading the description
# =============================================================================

class Kind:
    """An attribute kind: optional, list depth and a base type."""

    def __init__(self, text, line):
        self.text = text
        self.line = line
        words = text.split()
        self.optional = False
        self.depth = 0
        if words and words[0] == 'optional':
            self.optional = True
            words = words[1:]
        while len(words) >= 3 and words[0] in ('list', 'set', 'bag') and words[1] == 'of':
            self.depth += 1
            words = words[2:]
        if len(words) != 1 or not re.match(r'^[a-z][a-z0-9_]*$', words[0]):
            raise SchemaError('line %d: cannot read the kind "%s"' % (line, text))
        self.base = words[0]
        self.type = None  # resolved: 'string' ... or a Type

    def resolve(self, schema, allow_values=False):
        if self.base in PRIMITIVES:
            self.type = self.base
            if self.base == 'logical':
                self.type = schema.enums['logical']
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
            return 'STEPSchema_String'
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
            s = 'STEPSchema_List<%s >' % s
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
    def __init__(self, kind, name, line):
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
        if kind == 'value':
            self.cls = 'STEPSchema_%sEntity' % class_name(name)
            self.keyword = name.upper()
        elif kind == 'combined':
            self.cls = 'STEPSchema_Combined%s' % class_name(name)
            self.keyword = 'COMBINED_' + name.upper()
        else:
            self.cls = 'STEPSchema_%s' % class_name(name)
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
    def __init__(self):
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


def parse(path):
    schema = Schema()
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
                add_items(current, text.lstrip('|'), number)
            elif current.kind == 'entity':
                if text.startswith('@'):
                    m = re.match(r'^@([a-z_]+)\s*(.*)$', text)
                    if not m:
                        raise SchemaError('line %d: cannot read the override "%s"' % (number, text))
                    args = [a.strip() for a in m.group(2).split(',') if a.strip()]
                    current.overrides.append((m.group(1), args, number))
                else:
                    m = re.match(r'^([a-z][a-z0-9_]*)\s*:\s*(.+)$', text)
                    if not m:
                        raise SchemaError('line %d: cannot read the attribute "%s"' % (number, text))
                    current.attrs.append(Attribute(current, m.group(1), Kind(m.group(2), number), number))
            else:
                raise SchemaError('line %d: "%s" takes no indented lines' % (number, current.kind))
            continue
        m = re.match(r'^entity\s+([a-z][a-z0-9_]*)\s*(?::\s*(.+))?$', text)
        if m:
            current = Type('entity', m.group(1), number)
            if m.group(2):
                for s in m.group(2).split(','):
                    w = s.split()
                    if len(w) == 2 and w[0] == 'virtual':
                        current.supers.append((w[1], True))
                    elif len(w) == 1:
                        current.supers.append((w[0], False))
                    else:
                        raise SchemaError('line %d: cannot read the supertype "%s"' % (number, s))
            schema.add(current)
            continue
        m = re.match(r'^(select|enum)\s+([a-z][a-z0-9_]*)\s*=(.*)$', text)
        if m:
            current = Type(m.group(1), m.group(2), number)
            add_items(current, m.group(3), number)
            schema.add(current)
            continue
        m = re.match(r'^value\s+([a-z][a-z0-9_]*)\s*:\s*(.+)$', text)
        if m:
            current = Type('value', m.group(1), number)
            current.value = Kind(m.group(2), number)
            schema.add(current)
            continue
        m = re.match(r'^combined\s+([a-z][a-z0-9_]*)\s+covers\s+(.+)$', text)
        if m:
            current = Type('combined', m.group(1), number)
            current.covers = [c.strip() for c in m.group(2).split(',')]
            schema.add(current)
            continue
        raise SchemaError('line %d: cannot read "%s"' % (number, text))
    resolve(schema)
    return schema


def add_items(t, text, number):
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
            if len(w) == 2 and w[0] == 'typed':
                t.members.append((True, w[1], number))
            elif len(w) == 1:
                t.members.append((False, w[0], number))
            else:
                raise SchemaError('line %d: cannot read the member "%s"' % (number, item))


def resolve(schema):
    if 'logical' not in schema.enums:
        raise SchemaError('the schema has no enumeration "logical"')
    for t in schema.order:
        if t.kind == 'entity':
            resolved = []
            for name, virtual in t.supers:
                if name == 'base_entity':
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
    counts = {k: 0 for k in EXPECTED}
    for t in schema.order:
        counts[t.kind] += 1
    for k, n in EXPECTED.items():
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


# =============================================================================
# Writing C++
# =============================================================================

HEADER_NOTE = '// Generated by STEP/tools/stepgen.py from STEP/schema/step.schema; edit the\n// description, not this file.\n'


def guard(name):
    return '_%s_HeaderFile' % name


def open_ns():
    return 'namespace velto {\nnamespace internal {\n'


def close_ns():
    return '} // namespace internal\n} // namespace velto\n'


def referenced(t):
    """Entity classes that t's own attributes (or value) reference."""
    kinds = list(a.kind for a in t.attrs)
    if t.kind == 'value':
        kinds = [t.value]
    out = []
    for k in kinds:
        if k.is_ref() and k.type not in out:
            out.append(k.type)
    return out


def by_value(t):
    """Selects and enumerations that t's own attributes hold."""
    kinds = list(a.kind for a in t.attrs)
    if t.kind == 'value':
        kinds = [t.value]
    out = []
    for k in kinds:
        if not isinstance(k.type, str) and k.type.kind in ('select', 'enum') and k.type not in out:
            out.append(k.type)
    return out


def entity_header(t):
    L = [HEADER_NOTE, '#ifndef %s\n#define %s\n\n' % (guard(t.cls), guard(t.cls))]
    incs = []
    if t.kind == 'entity':
        incs += [s.cls for s, _ in t.supers] or ['STEPSchema_BaseEntity']
    elif t.kind == 'value':
        incs += ['STEPSchema_BaseEntity', 'P21Schema_ValueEntity', 'P21RM_ValueEntityDriver']
    else:
        incs += [t.main.cls, 'P21Schema_CombinedEntity', 'P21RM_ParserHelper', 'P21WM_CombinedEntityDriver']
    incs += [x.cls for x in by_value(t)]
    for i in sorted(set(incs)):
        L.append('#include <%s.hxx>\n' % i)
    kinds = [a.kind for a in t.attrs] + ([t.value] if t.value else [])
    if any(k.optional for k in kinds):
        L.append('\n#include <boost/optional.hpp>\n')
    L.append('\n' + open_ns() + '\n')
    fwd = [x for x in referenced(t) if x is not t and x not in [s for s, _ in t.supers]]
    for x in sorted(fwd, key=lambda x: x.cls):
        L.append('class %s;\n' % x.cls)
    if fwd:
        L.append('\n')
    if t.kind == 'entity':
        bases = []
        for s, virtual in t.supers:
            bases.append('public %s%s' % ('virtual ' if virtual else '', s.cls))
        if not bases:
            bases = ['public %sSTEPSchema_BaseEntity' % ('virtual ' if t.virtual_root else '')]
        L.append('//! The STEP entity type %s ("%s").\n' % (t.name, t.keyword))
    elif t.kind == 'value':
        bases = ['public STEPSchema_BaseEntity', 'public P21Schema_ValueEntity<%s >' % t.value.cpp()]
        L.append('//! The typed value %s(...) inside a select.\n' % t.keyword)
    else:
        bases = ['public %s' % t.main.cls, 'public P21Schema_CombinedEntity']
        L.append('//! A complex instance with a %s part: the parts of %s and its\n' % (t.main.keyword, t.main.name))
        L.append('//! supertypes fill the object, every other part is a child.\n')
    L.append('class VELTO_EXPORT %s : %s\n{\npublic:\n' % (t.cls, ', '.join(bases)))
    L.append('    %s();\n    ~%s() override;\n\n' % (t.cls, t.cls))
    L.append('    using STEPSchema_BaseEntity::Accept;\n')
    L.append('    void Accept (STEPBase_EntityVisitor& theVisitor, bool theWithSupertypes) const override;\n')
    L.append('    void WalkReferences (STEPSchema_ReferenceWalker& theWalker) override;\n')
    if t.attrs:
        L.append('\npublic:\n')
        for a in t.attrs:
            L.append('    %s %s%s;\n' % (a.kind.cpp(), a.name, a.kind.initializer()))
    L.append('};\n\n')
    if t.kind == 'entity':
        L.append('template <> VELTO_EXPORT void P21RM_EntityDriver<%s>::Paste (\n'
                 '    boost::string_view&, P21Schema_BaseEntity&, const P21RM_ParserContext&, bool) const;\n' % t.cls)
        L.append('template <> VELTO_EXPORT void P21WM_EntityDriver<%s>::PasteParents();\n' % t.cls)
        L.append('template <> VELTO_EXPORT void P21WM_EntityDriver<%s>::PasteFields();\n' % t.cls)
    elif t.kind == 'value':
        L.append('template <> VELTO_EXPORT void P21RM_ValueEntityDriver<%s>::Paste (\n'
                 '    boost::string_view&, P21Schema_BaseEntity&, const P21RM_ParserContext&, bool) const;\n' % t.cls)
    else:
        L.append('//! The keywords of the parts that the object itself holds.\n')
        L.append('VELTO_EXPORT const P21RM_ParserHelper::KeywordSet& P21RM_GetBaseEntities (const %s*);\n' % t.cls)
        L.append('template <> VELTO_EXPORT void P21WM_CombinedEntityDriver<%s>::PasteBases();\n' % t.cls)
    L.append('\n' + close_ns() + '\n#endif\n')
    return ''.join(L)


def accessor_name(m):
    return class_name(m.name)


def select_header(t):
    L = [HEADER_NOTE, '#ifndef %s\n#define %s\n\n' % (guard(t.cls), guard(t.cls))]
    L.append('#include <Base_Macro.hxx>\n#include <P21Schema_BaseSelect.hxx>\n\n' + open_ns() + '\n')
    for m in sorted(t.members, key=lambda m: m.cls):
        L.append('class %s;\n' % m.cls)
    if t.members:
        L.append('\n')
    L.append('//! The select %s: the entity or typed value chosen, or nothing.\n' % t.name)
    if t.members:
        L.append('//! Each accessor gives the held entity when it is of its class, else null.\n')
    L.append('class VELTO_EXPORT %s : public P21Schema_BaseSelect\n{\npublic:\n' % t.cls)
    for m in t.members:
        L.append('    boost::intrusive_ptr<%s> %s() const;\n' % (m.cls, accessor_name(m)))
    L.append('};\n\n' + close_ns() + '\n#endif\n')
    return ''.join(L)


def enum_header(t):
    L = [HEADER_NOTE, '#ifndef %s\n#define %s\n\n' % (guard(t.cls), guard(t.cls))]
    L.append('#include <P21RM_EnumGrammar.hxx>\n#include <P21WM_EnumGrammar.hxx>\n\n' + open_ns() + '\n')
    L.append('//! The enumeration %s; values in the order of its literals.\n' % t.name)
    L.append('enum %s\n{\n' % t.cls)
    for i, lit in enumerate(t.literals):
        L.append('    %s%s\n' % (t.enumerator(i), ',' if i + 1 < len(t.literals) else ''))
    L.append('};\n\n')
    L.append('template <> VELTO_EXPORT const P21RM_EnumGrammar<%s>& P21RM_EnumGrammar<%s>::Global();\n' % (t.cls, t.cls))
    L.append('template <> VELTO_EXPORT const P21WM_EnumGrammar<%s>& P21WM_EnumGrammar<%s>::Global();\n' % (t.cls, t.cls))
    L.append('\n' + close_ns() + '\n#endif\n')
    return ''.join(L)


def member_expr(obj, t, attr):
    """Access to attr from an object of class t: qualified by its owner when
    the owner is a supertype, so that two supertypes' names never collide."""
    if attr.owner is t:
        return '%s.%s' % (obj, attr.name)
    return '%s.%s::%s' % (obj, attr.owner.cls, attr.name)


def write_call(out, entry, t):
    fn = {'plain': 'Write', 'integer': 'WriteIntegral', 'derived': 'WriteDerived'}[entry.mode]
    return '    P21WM_AttributeWriter::%s (myOut, myContext, %s);\n' % (fn, member_expr('myEntity', t, entry.attr))


def write_list(entries, t):
    L = []
    for i, e in enumerate(entries):
        if i:
            L.append("    myOut.push_back (',');\n")
        L.append(write_call('myOut', e, t))
    return ''.join(L)


def entity_code(t):
    L = []
    L.append('// %s\n' % ('=' * 75))
    L.append('%s::%s() = default;\n%s::~%s() = default;\n\n' % (t.cls, t.cls, t.cls, t.cls))
    # Accept
    L.append('void %s::Accept (STEPBase_EntityVisitor& theVisitor, bool theWithSupertypes) const\n{\n' % t.cls)
    L.append('    if (theVisitor.VisitEnter (*this)) {\n')
    if t.kind == 'entity' and t.supers:
        L.append('        if (theWithSupertypes) {\n')
        for i, (s, _) in enumerate(t.supers):
            L.append('            %s::Accept (theVisitor, %s);\n' % (s.cls, 'true' if i == 0 else 'false'))
        L.append('        }\n')
    if t.kind == 'combined':
        L.append('        if (theWithSupertypes) {\n            %s::Accept (theVisitor, true);\n        }\n' % t.main.cls)
        L.append('        P21Schema_CombinedEntity::Accept (theVisitor);\n')
    if t.kind == 'value' and t.value.carries_entities():
        L.append('        STEPSchema_AttributeVisitor::Visit (theVisitor, myValue);\n')
    for a in t.attrs:
        if a.kind.carries_entities():
            L.append('        STEPSchema_AttributeVisitor::Visit (theVisitor, %s);\n' % a.name)
    L.append('    }\n    theVisitor.VisitLeave (*this);\n}\n\n')
    # References, each slot of the object once
    L.append('void %s::WalkReferences (STEPSchema_ReferenceWalker& theWalker)\n{\n' % t.cls)
    owner = t.main if t.kind == 'combined' else t
    slots = []
    if t.kind == 'value':
        if t.value.carries_entities():
            slots.append('myValue')
    else:
        for x in chain(owner) if owner.kind == 'entity' else [owner]:
            for a in x.attrs:
                if a.kind.carries_entities():
                    slots.append(a.name if x is t else '%s::%s' % (x.cls, a.name))
    for s in slots:
        L.append('    STEPSchema_AttributeVisitor::Walk (theWalker, %s);\n' % s)
    if t.kind == 'combined':
        L.append('    STEPSchema_AttributeVisitor::WalkParts (theWalker, myParts);\n')
    if not slots and t.kind != 'combined':
        L.append('    (void) theWalker;\n')
    L.append('}\n\n')
    if t.kind == 'entity':
        inherited = t.record[:len(t.record) - len(t.attrs)]
        L.append('template <>\nvoid P21RM_EntityDriver<%s>::Paste (boost::string_view&        theText,\n' % t.cls)
        L.append('                                     P21Schema_BaseEntity&      theEntity,\n')
        L.append('                                     const P21RM_ParserContext& theContext,\n')
        L.append('                                     bool                       theWithSupertypes) const\n{\n')
        if t.record:
            L.append('    %s& e = dynamic_cast<%s&> (theEntity);\n' % (t.cls, t.cls))
        else:
            L.append('    (void) dynamic_cast<%s&> (theEntity);\n' % t.cls)
        if inherited:
            L.append('    if (theWithSupertypes) {\n')
            for e in inherited:
                L.append('        P21RM_AttributeReader::Read (theText, %s, theContext);\n' % member_expr('e', t, e.attr))
            L.append('    }\n')
        for a in t.attrs:
            L.append('    P21RM_AttributeReader::Read (theText, e.%s, theContext);\n' % a.name)
        L.append('}\n\n')
        L.append('template <>\nvoid P21WM_EntityDriver<%s>::PasteParents()\n{\n' % t.cls)
        L.append(write_list(inherited, t))
        L.append('}\n\n')
        L.append('template <>\nvoid P21WM_EntityDriver<%s>::PasteFields()\n{\n' % t.cls)
        L.append(write_list([Entry(a) for a in t.attrs], t))
        L.append('}\n\n')
    elif t.kind == 'value':
        L.append('template <>\nvoid P21RM_ValueEntityDriver<%s>::Paste (boost::string_view&        theText,\n' % t.cls)
        L.append('                                          P21Schema_BaseEntity&      theEntity,\n')
        L.append('                                          const P21RM_ParserContext& theContext,\n')
        L.append('                                          bool) const\n{\n')
        L.append('    P21RM_AttributeReader::Read (theText, dynamic_cast<%s&> (theEntity).myValue, theContext);\n}\n\n' % t.cls)
    else:
        L.append('const P21RM_ParserHelper::KeywordSet& P21RM_GetBaseEntities (const %s*)\n{\n' % t.cls)
        L.append('    static const P21RM_ParserHelper::KeywordSet THE_KEYWORDS { %s };\n'
                 % ', '.join('"%s"' % k.upper() for k in sorted(t.covers)))
        L.append('    return THE_KEYWORDS;\n}\n\n')
        L.append('template <>\nvoid P21WM_CombinedEntityDriver<%s>::PasteBases()\n{\n' % t.cls)
        for lv in t.levels:
            L.append('    myParts.emplace_back ("%s(");\n' % lv.keyword)
            if lv.attrs:
                L.append('    P21WM_EntityDriver<%s> (myParts.back(), myContext, myEntity).PasteFields();\n' % lv.cls)
            L.append("    myParts.back().push_back (')');\n")
        L.append('}\n\n')
    return ''.join(L)


def select_code(t):
    L = ['// %s\n' % ('=' * 75)]
    for m in t.members:
        L.append('boost::intrusive_ptr<%s> %s::%s() const\n{\n' % (m.cls, t.cls, accessor_name(m)))
        L.append('    return boost::intrusive_ptr<%s> (dynamic_cast<%s*> (myEntity.get()));\n}\n\n' % (m.cls, m.cls))
    return ''.join(L)


def enum_code(t):
    L = ['// %s\n' % ('=' * 75)]
    L.append('// Built on first use, so a read that runs before the library is fully\n')
    L.append('// loaded (from another library\'s start-up) still finds every literal.\n')
    L.append('template <>\nconst P21RM_EnumGrammar<%s>& P21RM_EnumGrammar<%s>::Global()\n{\n' % (t.cls, t.cls))
    L.append('    static const P21RM_EnumGrammar<%s> THE_GRAMMAR {\n' % t.cls)
    for i, lit in enumerate(t.literals):
        L.append('        { "%s", %s },\n' % (lit, t.enumerator(i)))
    L.append('    };\n    return THE_GRAMMAR;\n}\n\n')
    L.append('template <>\nconst P21WM_EnumGrammar<%s>& P21WM_EnumGrammar<%s>::Global()\n{\n' % (t.cls, t.cls))
    L.append('    static const P21WM_EnumGrammar<%s> THE_GRAMMAR {\n' % t.cls)
    for i, lit in enumerate(t.literals):
        L.append('        { %s, "%s" },\n' % (t.enumerator(i), lit))
    L.append('    };\n    return THE_GRAMMAR;\n}\n\n')
    return ''.join(L)


def needed_headers(t):
    """Headers a unit needs for the operations of t."""
    out = {t.cls}
    if t.kind == 'select':
        out |= {m.cls for m in t.members}
    elif t.kind == 'enum':
        pass
    else:
        owner = t.main if t.kind == 'combined' else t
        out.add(owner.cls)
        kinds = [t.value] if t.kind == 'value' else []
        if owner.kind == 'entity':
            for x in chain(owner):
                out.add(x.cls)
                kinds += [a.kind for a in x.attrs]
        for k in kinds:
            if k.is_ref():
                out.add(k.type.cls)
    return out


def unit_code(index, members):
    L = [HEADER_NOTE, '\n']
    heads = set()
    for t in members:
        heads |= needed_headers(t)
    has_ops = any(t.kind != 'select' and t.kind != 'enum' for t in members)
    if any(t.kind == 'combined' for t in members):
        heads.add('VeltoHash')
    if has_ops:
        heads |= {'STEPBase_EntityVisitor', 'STEPSchema_AttributeVisitor', 'P21RM_AttributeReader',
                  'P21WM_AttributeWriter', 'P21WM_EntityDriver'}
    for h in sorted(heads):
        L.append('#include <%s.hxx>\n' % h)
    L.append('\n' + open_ns() + '\n')
    for t in members:
        if t.kind == 'select':
            L.append(select_code(t))
        elif t.kind == 'enum':
            L.append(enum_code(t))
        else:
            L.append(entity_code(t))
    L.append(close_ns())
    return ''.join(L)


def accept_types(schema):
    return sorted((t for t in schema.order if t.has_accept()), key=lambda t: t.cls)


def visitor_header(schema):
    types = accept_types(schema)
    L = [HEADER_NOTE, '#ifndef %s\n#define %s\n\n' % (guard('STEPBase_EntityVisitor'), guard('STEPBase_EntityVisitor'))]
    L.append('#include <P21Base_EntityVisitor.hxx>\n\n' + open_ns() + '\n')
    for t in types:
        L.append('class %s;\n' % t.cls)
    L.append('\n//! Visitor over the STEP schema: one VisitEnter/VisitLeave pair per class.\n')
    L.append('//! VisitEnter answers whether to go on into the supertypes and the\n')
    L.append('//! referenced entities; VisitLeave follows in any case.\n')
    L.append('class VELTO_EXPORT STEPBase_EntityVisitor : public P21Base_EntityVisitor\n{\npublic:\n')
    L.append('    ~STEPBase_EntityVisitor() override;\n\n')
    L.append('    using P21Base_EntityVisitor::VisitEnter;\n    using P21Base_EntityVisitor::VisitLeave;\n\n')
    for t in types:
        L.append('    virtual bool VisitEnter (const %s& theEntity) = 0;\n' % t.cls)
        L.append('    virtual void VisitLeave (const %s& theEntity) = 0;\n' % t.cls)
    L.append('};\n\n' + close_ns() + '\n#endif\n')
    return ''.join(L)


def visitor_code(schema):
    return (HEADER_NOTE + '\n#include <STEPBase_EntityVisitor.hxx>\n\n' + open_ns() + '\n'
            + 'STEPBase_EntityVisitor::~STEPBase_EntityVisitor() = default;\n\n' + close_ns())


def void_visitor_header(schema):
    types = accept_types(schema)
    g = guard('STEPBase_VoidEntityVisitor')
    L = [HEADER_NOTE, '#ifndef %s\n#define %s\n\n' % (g, g)]
    L.append('#include <STEPBase_EntityVisitor.hxx>\n\n' + open_ns() + '\n')
    L.append('//! A visitor that does nothing: every VisitEnter answers theAnswer.\n')
    L.append('//! Derive from it and override the classes of interest.\n')
    L.append('template <bool theAnswer>\nclass STEPBase_VoidEntityVisitor : public STEPBase_EntityVisitor\n{\npublic:\n')
    L.append('    using STEPBase_EntityVisitor::VisitEnter;\n    using STEPBase_EntityVisitor::VisitLeave;\n\n')
    for t in types:
        L.append('    bool VisitEnter (const %s&) override { return theAnswer; }\n' % t.cls)
        L.append('    void VisitLeave (const %s&) override {}\n' % t.cls)
    L.append('};\n\n' + close_ns() + '\n#endif\n')
    return ''.join(L)


def generic_visitor_header(schema):
    types = accept_types(schema)
    g = guard('STEPBase_GenericEntityVisitor')
    kinds = {'entity': 'STEPBase_EntityKind_Entity', 'value': 'STEPBase_EntityKind_Value',
             'combined': 'STEPBase_EntityKind_Combined'}
    L = [HEADER_NOTE, '#ifndef %s\n#define %s\n\n' % (g, g)]
    L.append('#include <STEPBase_EntityVisitor.hxx>\n')
    for t in types:
        L.append('#include <%s.hxx>\n' % t.cls)
    L.append('\n' + open_ns() + '\n')
    L.append('//! What an entity class is: a record of its own, a typed value written\n')
    L.append('//! inside the entity that holds it, or a complex instance.\n')
    L.append('enum STEPBase_EntityKind\n{\n    STEPBase_EntityKind_Entity,\n')
    L.append('    STEPBase_EntityKind_Value,\n    STEPBase_EntityKind_Combined\n};\n\n')
    L.append('//! A visitor that handles every class alike: each VisitEnter and\n')
    L.append('//! VisitLeave calls Enter or Leave of Derived with the entity as its own\n')
    L.append('//! class and its kind. Derived may still override single classes.\n')
    L.append('//! Includes every class: for the one unit that walks them all.\n')
    L.append('template <typename Derived>\nclass STEPBase_GenericEntityVisitor : public STEPBase_EntityVisitor\n{\npublic:\n')
    L.append('    using STEPBase_EntityVisitor::VisitEnter;\n    using STEPBase_EntityVisitor::VisitLeave;\n\n')
    for t in types:
        k = kinds[t.kind]
        L.append('    bool VisitEnter (const %s& theEntity) override { return static_cast<Derived*> (this)->Enter (theEntity, %s); }\n' % (t.cls, k))
        L.append('    void VisitLeave (const %s& theEntity) override { static_cast<Derived*> (this)->Leave (theEntity, %s); }\n' % (t.cls, k))
    L.append('};\n\n' + close_ns() + '\n#endif\n')
    return ''.join(L)


def rows_code(schema):
    types = accept_types(schema)
    L = [HEADER_NOTE, '\n#include <STEPBase_KeywordRows.hxx>\n']
    L.append('#include <P21RM_CombinedEntityDriver.hxx>\n#include <P21RM_EntityDriver.hxx>\n#include <P21RM_ValueEntityDriver.hxx>\n')
    for t in types:
        L.append('#include <%s.hxx>\n' % t.cls)
    L.append('\n' + open_ns() + '\n')
    L.append('namespace STEPBase_KeywordRowsLocal {\n\n')
    L.append('template <typename D>\nP21RM_BaseDriver* NewDriver()\n{\n    return new D();\n}\n\n')
    L.append('const STEPBase_KeywordRow THE_ROWS[] = {\n')
    for t in types:
        kind, tmpl = {'entity': ('STEPBase_RowKind_Entity', 'P21RM_EntityDriver'),
                      'value': ('STEPBase_RowKind_Value', 'P21RM_ValueEntityDriver'),
                      'combined': ('STEPBase_RowKind_Combined', 'P21RM_CombinedEntityDriver')}[t.kind]
        L.append('    { "%s", %s, &NewDriver<%s<%s> > },\n' % (t.keyword, kind, tmpl, t.cls))
    L.append('};\n\n} // namespace STEPBase_KeywordRowsLocal\n\n')
    L.append('const STEPBase_KeywordRow* STEPBase_KeywordRows::Begin()\n{\n    return STEPBase_KeywordRowsLocal::THE_ROWS;\n}\n\n')
    L.append('size_t STEPBase_KeywordRows::Size()\n{\n'
             '    return sizeof (STEPBase_KeywordRowsLocal::THE_ROWS) / sizeof (STEPBase_KeywordRowsLocal::THE_ROWS[0]);\n}\n\n')
    L.append(close_ns())
    return ''.join(L)


def dispatcher_header(schema):
    types = accept_types(schema)
    g = guard('STEPWM_DriverDispatcher')
    L = [HEADER_NOTE, '#ifndef %s\n#define %s\n\n' % (g, g)]
    L.append('#include <P21WM_DriverDispatcher.hxx>\n#include <STEPBase_EntityVisitor.hxx>\n\n' + open_ns() + '\n')
    L.append('//! Writes one STEP entity as its record: the keyword of its own class, "("\n')
    L.append('//! and its attributes, ")". With the inherited flag clear only the\n')
    L.append('//! attributes the class declares itself are written (a part of a complex\n')
    L.append('//! instance); typed values and complex instances then write nothing.\n')
    L.append('//! Every VisitEnter answers false: one visit writes exactly one record.\n')
    L.append('class VELTO_EXPORT STEPWM_DriverDispatcher : public STEPBase_EntityVisitor, protected P21WM_DriverDispatcher\n{\npublic:\n')
    L.append('    STEPWM_DriverDispatcher (StringType& theOut, const P21WM_FormatterContext& theContext, bool theWithInherited)\n')
    L.append('    : P21WM_DriverDispatcher (theOut, theContext, theWithInherited) {}\n\n')
    L.append('    ~STEPWM_DriverDispatcher() override;\n\n')
    L.append('    bool VisitEnter (const P21Schema_UnnamedNumericEntity& theEntity) override;\n')
    L.append('    bool VisitEnter (const P21Schema_UnnamedTextEntity& theEntity) override;\n')
    L.append('    bool VisitEnter (const P21Schema_UnknownEntity& theEntity) override;\n')
    L.append('    using STEPBase_EntityVisitor::VisitLeave;\n\n')
    for t in types:
        L.append('    bool VisitEnter (const %s& theEntity) override;\n' % t.cls)
        L.append('    void VisitLeave (const %s&) override {}\n' % t.cls)
    L.append('};\n\n' + close_ns() + '\n#endif\n')
    return ''.join(L)


def dispatcher_code(schema):
    types = accept_types(schema)
    L = [HEADER_NOTE, '\n#include <STEPWM_DriverDispatcher.hxx>\n#include <STEPWM_DriverDispatcherHelper.hxx>\n']
    for t in types:
        L.append('#include <%s.hxx>\n' % t.cls)
    L.append('\n' + open_ns() + '\n')
    L.append('STEPWM_DriverDispatcher::~STEPWM_DriverDispatcher() = default;\n\n')
    L.append('bool STEPWM_DriverDispatcher::VisitEnter (const P21Schema_UnnamedNumericEntity& theEntity)\n{\n'
             '    return STEPWM_DriverDispatcherHelper::WriteUnnamed (*myOut, *myContext, myWithSupertypes, theEntity.myValue);\n}\n\n')
    L.append('bool STEPWM_DriverDispatcher::VisitEnter (const P21Schema_UnnamedTextEntity& theEntity)\n{\n'
             '    return STEPWM_DriverDispatcherHelper::WriteUnnamed (*myOut, *myContext, myWithSupertypes, theEntity.myValue);\n}\n\n')
    L.append('bool STEPWM_DriverDispatcher::VisitEnter (const P21Schema_UnknownEntity& theEntity)\n{\n'
             '    return STEPWM_DriverDispatcherHelper::WriteUnknown (*myOut, myWithSupertypes, theEntity);\n}\n\n')
    for t in types:
        fn = {'entity': 'WriteRecord', 'value': 'WriteValue', 'combined': 'WriteCombined'}[t.kind]
        kw = 'nullptr' if t.kind == 'combined' else '"%s"' % t.keyword
        L.append('bool STEPWM_DriverDispatcher::VisitEnter (const %s& theEntity)\n{\n' % t.cls)
        L.append('    return STEPWM_DriverDispatcherHelper::%s (*myOut, *myContext, myWithSupertypes, theEntity, %s);\n}\n\n'
                 % (fn, kw))
    L.append(close_ns())
    return ''.join(L)


def sample_records(schema):
    """One record per entity type with every attribute set and each
    reference pointing to the record of its type, in the writer's own text
    form; records are numbered in class-name order. Tests read it, write it
    back, and have an independent reader check attribute order and kinds."""
    entities = sorted((t for t in schema.order if t.kind == 'entity'), key=lambda t: t.cls)
    number = {t.name: i + 1 for i, t in enumerate(entities)}

    def scalar(t):
        if t == 'string':
            return "'a'"
        if t == 'real':
            return '1.5'
        if t == 'integer':
            return '2'
        if t == 'boolean':
            return '.T.'
        if t.kind == 'enum':
            return '.%s.' % t.literals[1 if t.name == 'logical' else 0]
        if t.kind == 'entity':
            return '#%d' % number[t.name]
        if t.kind == 'select':
            # A typed value that holds no reference, else an entity member: a
            # typed list of references may name the record's own type.
            plain = [x for x in t.members if x.kind == 'value' and not x.value.carries_entities()]
            m = (plain or [x for x in t.members if x.kind == 'entity'] or t.members)[0]
            if m.kind == 'entity':
                return '#%d' % number[m.name]
            return '%s(%s)' % (m.keyword, value(m.value))
        raise SchemaError('no sample for %s' % t)

    def value(k):
        text = scalar(k.type)
        for _ in range(k.depth):
            text = '(%s)' % text
        return text

    lines = []
    for t in entities:
        values = [{'derived': '*', 'integer': '2'}.get(e.mode) or value(e.attr.kind) for e in record(t)]
        lines.append('#%d=%s(%s);\n' % (number[t.name], t.keyword, ','.join(values)))
    return ''.join(lines)


def assign_units(schema):
    """Cuts the types, in class-name order, into units of about equal work."""
    types = sorted(schema.order, key=lambda t: t.cls)
    weight = {}
    for t in types:
        if t.kind in ('entity', 'value', 'combined'):
            w = 6 + 2 * len(getattr(t, 'record', [])) + 2 * len(t.attrs)
        elif t.kind == 'select':
            w = 1 + len(t.members)
        else:
            w = 2 + len(t.literals) // 4
        weight[t.cls] = w
    total = sum(weight.values())
    units = [[] for _ in range(UNIT_COUNT)]
    done = 0
    for t in types:
        index = min(UNIT_COUNT - 1, done * UNIT_COUNT // total)
        units[index].append(t)
        done += weight[t.cls]
    return [u for u in units if u]


def outputs(schema):
    files = {}
    for t in schema.order:
        if t.kind == 'select':
            files[t.cls + '.hxx'] = select_header(t)
        elif t.kind == 'enum':
            files[t.cls + '.hxx'] = enum_header(t)
        else:
            files[t.cls + '.hxx'] = entity_header(t)
    for i, members in enumerate(assign_units(schema)):
        files['STEPSchema_Unit_%02d.cxx' % i] = unit_code(i, members)
    files['STEPBase_EntityVisitor.hxx'] = visitor_header(schema)
    files['STEPBase_EntityVisitor.cxx'] = visitor_code(schema)
    files['STEPBase_VoidEntityVisitor.hxx'] = void_visitor_header(schema)
    files['STEPBase_GenericEntityVisitor.hxx'] = generic_visitor_header(schema)
    files['STEPBase_KeywordRows.cxx'] = rows_code(schema)
    files['STEPWM_DriverDispatcher.hxx'] = dispatcher_header(schema)
    files['STEPWM_DriverDispatcher.cxx'] = dispatcher_code(schema)
    files['step_samples.txt'] = sample_records(schema)
    return files


def file_names(schema):
    names = []
    for t in schema.order:
        names.append(t.cls + '.hxx')
    names += ['STEPSchema_Unit_%02d.cxx' % i for i in range(len(assign_units(schema)))]
    names += ['STEPBase_EntityVisitor.hxx', 'STEPBase_EntityVisitor.cxx', 'STEPBase_VoidEntityVisitor.hxx',
              'STEPBase_GenericEntityVisitor.hxx', 'STEPBase_KeywordRows.cxx', 'STEPWM_DriverDispatcher.hxx', 'STEPWM_DriverDispatcher.cxx',
              'step_samples.txt']
    return sorted(names)


def main(argv):
    if len(argv) == 3 and argv[1] == '--list':
        schema = parse(argv[2])
        sys.stdout.write(';'.join(file_names(schema)))
        return 0
    if len(argv) == 4 and argv[1] == '--out':
        schema = parse(argv[3])
        out = argv[2]
        os.makedirs(out, exist_ok=True)
        files = outputs(schema)
        if sorted(files) != file_names(schema):
            raise SchemaError('internal: the file list and the written files differ')
        for name, text in files.items():
            path = os.path.join(out, name)
            try:
                with open(path, encoding='utf-8') as f:
                    if f.read() == text:
                        continue
            except OSError:
                pass
            with open(path + '.tmp', 'w', encoding='utf-8') as f:
                f.write(text)
            os.replace(path + '.tmp', path)
        return 0
    sys.stderr.write(__doc__)
    return 2


if __name__ == '__main__':
    try:
        sys.exit(main(sys.argv))
    except SchemaError as e:
        sys.stderr.write('%s: %s\n' % (sys.argv[-1], e))
        sys.exit(1)
