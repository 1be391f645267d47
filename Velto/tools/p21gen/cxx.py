"""Writing the C++ of a schema: one light header per type, a few large units
with the operations, the visitors, the keyword rows, the writer dispatcher
(where the profile asks for one) and a sample file for the tests."""

from .schema import Entry, SchemaError, chain, record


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


class Writer:
    """The C++ text of one schema under one profile."""

    def __init__(self, schema):
        self.schema = schema
        self.p = schema.profile
        self.note = self.p.header_note

    # -------------------------------------------------------------------------
    # Types
    # -------------------------------------------------------------------------

    def entity_header(self, t):
        p = self.p
        L = [self.note, '#ifndef %s\n#define %s\n\n' % (guard(t.cls), guard(t.cls))]
        incs = []
        if t.kind == 'entity':
            incs += [s.cls for s, _ in t.supers] or [p.base_entity]
        elif t.kind == 'value':
            incs += [p.base_entity, 'P21Schema_ValueEntity']
            if p.read_drivers:
                incs.append('P21RM_ValueEntityDriver')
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
                bases = ['public %s%s' % ('virtual ' if t.virtual_root else '', p.base_entity)]
            L.append('//! The %s entity type %s ("%s").\n' % (p.label, t.name, t.keyword))
        elif t.kind == 'value':
            bases = ['public %s' % p.base_entity, 'public P21Schema_ValueEntity<%s >' % t.value.cpp()]
            L.append('//! The typed value %s(...) inside a select.\n' % t.keyword)
        else:
            bases = ['public %s' % t.main.cls, 'public P21Schema_CombinedEntity']
            L.append('//! A complex instance with a %s part: the parts of %s and its\n' % (t.main.keyword, t.main.name))
            L.append('//! supertypes fill the object, every other part is a child.\n')
        L.append('class VELTO_EXPORT %s : %s\n{\npublic:\n' % (t.cls, ', '.join(bases)))
        L.append('    %s();\n    ~%s() override;\n\n' % (t.cls, t.cls))
        L.append('    using %s::Accept;\n' % p.base_entity)
        L.append('    void Accept (%s& theVisitor, bool theWithSupertypes)%s override;\n' % (p.visitor, p.accept_const))
        L.append('    void WalkReferences (%s& theWalker) override;\n' % p.walker)
        if t.attrs:
            L.append('\npublic:\n')
            for a in t.attrs:
                L.append('    %s %s%s;\n' % (a.kind.cpp(), a.name, a.kind.initializer()))
        L.append('};\n\n')
        if t.kind == 'entity':
            if p.read_drivers:
                L.append('template <> VELTO_EXPORT void P21RM_EntityDriver<%s>::Paste (\n'
                         '    boost::string_view&, P21Schema_BaseEntity&, const P21RM_ParserContext&, bool) const;\n' % t.cls)
            L.append('template <> VELTO_EXPORT void P21WM_EntityDriver<%s>::PasteParents();\n' % t.cls)
            L.append('template <> VELTO_EXPORT void P21WM_EntityDriver<%s>::PasteFields();\n' % t.cls)
        elif t.kind == 'value':
            if p.read_drivers:
                L.append('template <> VELTO_EXPORT void P21RM_ValueEntityDriver<%s>::Paste (\n'
                         '    boost::string_view&, P21Schema_BaseEntity&, const P21RM_ParserContext&, bool) const;\n' % t.cls)
        else:
            L.append('//! The keywords of the parts that the object itself holds.\n')
            L.append('VELTO_EXPORT const P21RM_ParserHelper::KeywordSet& P21RM_GetBaseEntities (const %s*);\n' % t.cls)
            L.append('template <> VELTO_EXPORT void P21WM_CombinedEntityDriver<%s>::PasteBases();\n' % t.cls)
        # A typed value without a reader declares no driver after its class.
        L.append(('\n' if L[-1] != '};\n\n' else '') + close_ns() + '\n#endif\n')
        return ''.join(L)

    def select_header(self, t):
        L = [self.note, '#ifndef %s\n#define %s\n\n' % (guard(t.cls), guard(t.cls))]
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
            L.append('    boost::intrusive_ptr<%s> %s() const;\n' % (m.cls, self.p.class_name(m.name)))
        L.append('};\n\n' + close_ns() + '\n#endif\n')
        return ''.join(L)

    def enum_header(self, t):
        L = [self.note, '#ifndef %s\n#define %s\n\n' % (guard(t.cls), guard(t.cls))]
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

    # -------------------------------------------------------------------------
    # Operations
    # -------------------------------------------------------------------------

    @staticmethod
    def member_expr(obj, t, attr):
        """Access to attr from an object of class t: qualified by its owner when
        the owner is a supertype, so that two supertypes' names never collide."""
        if attr.owner is t:
            return '%s.%s' % (obj, attr.name)
        return '%s.%s::%s' % (obj, attr.owner.cls, attr.name)

    def write_list(self, entries, t):
        L = []
        for i, e in enumerate(entries):
            if i:
                L.append("    myOut.push_back (',');\n")
            fn = {'plain': 'Write', 'integer': 'WriteIntegral', 'derived': 'WriteDerived'}[e.mode]
            L.append('    P21WM_AttributeWriter::%s (myOut, myContext, %s);\n' % (fn, self.member_expr('myEntity', t, e.attr)))
        return ''.join(L)

    def entity_reader(self, t, inherited):
        L = ['template <>\nvoid P21RM_EntityDriver<%s>::Paste (boost::string_view&        theText,\n' % t.cls]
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
                L.append('        P21RM_AttributeReader::Read (theText, %s, theContext);\n' % self.member_expr('e', t, e.attr))
            L.append('    }\n')
        for a in t.attrs:
            L.append('    P21RM_AttributeReader::Read (theText, e.%s, theContext);\n' % a.name)
        L.append('}\n\n')
        return ''.join(L)

    def entity_code(self, t):
        p = self.p
        L = []
        L.append('// %s\n' % ('=' * 75))
        L.append('%s::%s() = default;\n%s::~%s() = default;\n\n' % (t.cls, t.cls, t.cls, t.cls))
        # Accept
        L.append('void %s::Accept (%s& theVisitor, bool theWithSupertypes)%s\n{\n' % (t.cls, p.visitor, p.accept_const))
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
            L.append('        %s::Visit (theVisitor, myValue);\n' % p.attribute_visitor)
        for a in t.attrs:
            if a.kind.carries_entities():
                L.append('        %s::Visit (theVisitor, %s);\n' % (p.attribute_visitor, a.name))
        L.append('    }\n    theVisitor.VisitLeave (*this);\n}\n\n')
        # References, each slot of the object once
        L.append('void %s::WalkReferences (%s& theWalker)\n{\n' % (t.cls, p.walker))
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
            L.append('    %s::Walk (theWalker, %s);\n' % (p.attribute_visitor, s))
        if t.kind == 'combined':
            L.append('    %s::WalkParts (theWalker, myParts);\n' % p.attribute_visitor)
        if not slots and t.kind != 'combined':
            L.append('    (void) theWalker;\n')
        L.append('}\n\n')
        if t.kind == 'entity':
            inherited = t.record[:len(t.record) - len(t.attrs)]
            if p.read_drivers:
                L.append(self.entity_reader(t, inherited))
            L.append('template <>\nvoid P21WM_EntityDriver<%s>::PasteParents()\n{\n' % t.cls)
            L.append(self.write_list(inherited, t))
            L.append('}\n\n')
            L.append('template <>\nvoid P21WM_EntityDriver<%s>::PasteFields()\n{\n' % t.cls)
            L.append(self.write_list([Entry(a) for a in t.attrs], t))
            L.append('}\n\n')
        elif t.kind == 'value':
            if p.read_drivers:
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

    def select_code(self, t):
        L = ['// %s\n' % ('=' * 75)]
        for m in t.members:
            L.append('boost::intrusive_ptr<%s> %s::%s() const\n{\n' % (m.cls, t.cls, self.p.class_name(m.name)))
            L.append('    return boost::intrusive_ptr<%s> (dynamic_cast<%s*> (myEntity.get()));\n}\n\n' % (m.cls, m.cls))
        return ''.join(L)

    @staticmethod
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

    @staticmethod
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

    def unit_code(self, members):
        p = self.p
        L = [self.note, '\n']
        heads = set()
        for t in members:
            heads |= self.needed_headers(t)
        has_ops = any(t.kind != 'select' and t.kind != 'enum' for t in members)
        if any(t.kind == 'combined' for t in members):
            heads.add('VeltoHash')
        if has_ops:
            heads |= {p.visitor, p.attribute_visitor, 'P21WM_AttributeWriter', 'P21WM_EntityDriver'}
            if p.read_drivers:
                heads.add('P21RM_AttributeReader')
        for h in sorted(heads):
            L.append('#include <%s.hxx>\n' % h)
        L.append('\n' + open_ns() + '\n')
        for t in members:
            if t.kind == 'select':
                L.append(self.select_code(t))
            elif t.kind == 'enum':
                L.append(self.enum_code(t))
            else:
                L.append(self.entity_code(t))
        L.append(close_ns())
        return ''.join(L)

    # -------------------------------------------------------------------------
    # Visitors, rows, dispatcher
    # -------------------------------------------------------------------------

    def accept_types(self):
        return sorted((t for t in self.schema.order if t.has_accept()), key=lambda t: t.cls)

    def visitor_header(self):
        p = self.p
        v = p.visitor
        L = [self.note, '#ifndef %s\n#define %s\n\n' % (guard(v), guard(v))]
        L.append('#include <P21Base_EntityVisitor.hxx>\n\n' + open_ns() + '\n')
        for t in self.accept_types():
            L.append('class %s;\n' % t.cls)
        L.append('\n//! Visitor over the %s schema: one VisitEnter/VisitLeave pair per class.\n' % p.label)
        L.append('//! VisitEnter answers whether to go on into the supertypes and the\n')
        L.append('//! referenced entities; VisitLeave follows in any case.\n')
        L.append('class VELTO_EXPORT %s : public P21Base_EntityVisitor\n{\npublic:\n' % v)
        L.append('    ~%s() override;\n\n' % v)
        L.append('    using P21Base_EntityVisitor::VisitEnter;\n    using P21Base_EntityVisitor::VisitLeave;\n\n')
        for t in self.accept_types():
            L.append('    virtual bool VisitEnter (%s%s& theEntity) = 0;\n' % (p.visit_const, t.cls))
            L.append('    virtual void VisitLeave (%s%s& theEntity) = 0;\n' % (p.visit_const, t.cls))
        L.append('};\n\n' + close_ns() + '\n#endif\n')
        return ''.join(L)

    def visitor_code(self):
        v = self.p.visitor
        return (self.note + '\n#include <%s.hxx>\n\n' % v + open_ns() + '\n'
                + '%s::~%s() = default;\n\n' % (v, v) + close_ns())

    def void_visitor_header(self):
        v = self.p.visitor
        n = self.p.base_package + '_VoidEntityVisitor'
        L = [self.note, '#ifndef %s\n#define %s\n\n' % (guard(n), guard(n))]
        L.append('#include <%s.hxx>\n\n' % v + open_ns() + '\n')
        L.append('//! A visitor that does nothing: every VisitEnter answers theAnswer.\n')
        L.append('//! Derive from it and override the classes of interest.\n')
        L.append('template <bool theAnswer>\nclass %s : public %s\n{\npublic:\n' % (n, v))
        L.append('    using %s::VisitEnter;\n    using %s::VisitLeave;\n\n' % (v, v))
        for t in self.accept_types():
            L.append('    bool VisitEnter (%s%s&) override { return theAnswer; }\n' % (self.p.visit_const, t.cls))
            L.append('    void VisitLeave (%s%s&) override {}\n' % (self.p.visit_const, t.cls))
        L.append('};\n\n' + close_ns() + '\n#endif\n')
        return ''.join(L)

    def generic_visitor_header(self):
        v = self.p.visitor
        b = self.p.base_package
        n = b + '_GenericEntityVisitor'
        kinds = {'entity': b + '_EntityKind_Entity', 'value': b + '_EntityKind_Value',
                 'combined': b + '_EntityKind_Combined'}
        L = [self.note, '#ifndef %s\n#define %s\n\n' % (guard(n), guard(n))]
        L.append('#include <%s.hxx>\n' % v)
        for t in self.accept_types():
            L.append('#include <%s.hxx>\n' % t.cls)
        L.append('\n' + open_ns() + '\n')
        L.append('//! What an entity class is: a record of its own, a typed value written\n')
        L.append('//! inside the entity that holds it, or a complex instance.\n')
        L.append('enum %s_EntityKind\n{\n    %s_EntityKind_Entity,\n' % (b, b))
        L.append('    %s_EntityKind_Value,\n    %s_EntityKind_Combined\n};\n\n' % (b, b))
        L.append('//! A visitor that handles every class alike: each VisitEnter and\n')
        L.append('//! VisitLeave calls Enter or Leave of Derived with the entity as its own\n')
        L.append('//! class and its kind. Derived may still override single classes.\n')
        L.append('//! Includes every class: for the one unit that walks them all.\n')
        L.append('template <typename Derived>\nclass %s : public %s\n{\npublic:\n' % (n, v))
        L.append('    using %s::VisitEnter;\n    using %s::VisitLeave;\n\n' % (v, v))
        for t in self.accept_types():
            k = kinds[t.kind]
            L.append('    bool VisitEnter (%s%s& theEntity) override { return static_cast<Derived*> (this)->Enter (theEntity, %s); }\n' % (self.p.visit_const, t.cls, k))
            L.append('    void VisitLeave (%s%s& theEntity) override { static_cast<Derived*> (this)->Leave (theEntity, %s); }\n' % (self.p.visit_const, t.cls, k))
        L.append('};\n\n' + close_ns() + '\n#endif\n')
        return ''.join(L)

    def rows_code(self):
        b = self.p.base_package
        L = [self.note, '\n#include <%s_KeywordRows.hxx>\n' % b]
        if 'combined' in self.p.features:
            L.append('#include <P21RM_CombinedEntityDriver.hxx>\n')
        L.append('#include <P21RM_EntityDriver.hxx>\n#include <P21RM_ValueEntityDriver.hxx>\n')
        for t in self.accept_types():
            L.append('#include <%s.hxx>\n' % t.cls)
        L.append('\n' + open_ns() + '\n')
        L.append('namespace %s_KeywordRowsLocal {\n\n' % b)
        L.append('template <typename D>\nP21RM_BaseDriver* NewDriver()\n{\n    return new D();\n}\n\n')
        L.append('const %s_KeywordRow THE_ROWS[] = {\n' % b)
        for t in self.accept_types():
            kind, tmpl = {'entity': ('%s_RowKind_Entity' % b, 'P21RM_EntityDriver'),
                          'value': ('%s_RowKind_Value' % b, 'P21RM_ValueEntityDriver'),
                          'combined': ('%s_RowKind_Combined' % b, 'P21RM_CombinedEntityDriver')}[t.kind]
            names = ' '.join(e.attr.name for e in t.record) if t.kind == 'entity' else ''
            L.append('    { "%s", %s, &NewDriver<%s<%s> >, "%s" },\n' % (t.keyword, kind, tmpl, t.cls, names))
        L.append('};\n\n} // namespace %s_KeywordRowsLocal\n\n' % b)
        L.append('const %s_KeywordRow* %s_KeywordRows::Begin()\n{\n    return %s_KeywordRowsLocal::THE_ROWS;\n}\n\n' % (b, b, b))
        L.append('size_t %s_KeywordRows::Size()\n{\n'
                 '    return sizeof (%s_KeywordRowsLocal::THE_ROWS) / sizeof (%s_KeywordRowsLocal::THE_ROWS[0]);\n}\n\n' % (b, b, b))
        L.append(close_ns())
        return ''.join(L)

    def dispatcher_header(self):
        p = self.p
        v = p.visitor
        n = p.writer_package + '_DriverDispatcher'
        L = [self.note, '#ifndef %s\n#define %s\n\n' % (guard(n), guard(n))]
        L.append('#include <P21WM_DriverDispatcher.hxx>\n#include <%s.hxx>\n\n' % v + open_ns() + '\n')
        L.append('//! Writes one %s entity as its record: the keyword of its own class, "("\n' % p.label)
        L.append('//! and its attributes, ")". With the inherited flag clear only the\n')
        L.append('//! attributes the class declares itself are written (a part of a complex\n')
        L.append('//! instance); typed values and complex instances then write nothing.\n')
        L.append('//! Every VisitEnter answers false: one visit writes exactly one record.\n')
        L.append('class VELTO_EXPORT %s : public %s, protected P21WM_DriverDispatcher\n{\npublic:\n' % (n, v))
        L.append('    %s (StringType& theOut, const P21WM_FormatterContext& theContext, bool theWithInherited)\n' % n)
        L.append('    : P21WM_DriverDispatcher (theOut, theContext, theWithInherited) {}\n\n')
        L.append('    ~%s() override;\n\n' % n)
        L.append('    bool VisitEnter (const P21Schema_UnnamedNumericEntity& theEntity) override;\n')
        L.append('    bool VisitEnter (const P21Schema_UnnamedTextEntity& theEntity) override;\n')
        if p.dispatch_unknown:
            L.append('    bool VisitEnter (const P21Schema_UnknownEntity& theEntity) override;\n')
        L.append('    using %s::VisitLeave;\n\n' % v)
        for t in self.accept_types():
            L.append('    bool VisitEnter (%s%s& theEntity) override;\n' % (p.visit_const, t.cls))
            L.append('    void VisitLeave (%s%s&) override {}\n' % (p.visit_const, t.cls))
        L.append('};\n\n' + close_ns() + '\n#endif\n')
        return ''.join(L)

    def dispatcher_code(self):
        n = self.p.writer_package + '_DriverDispatcher'
        h = self.p.dispatcher_helper
        L = [self.note, '\n#include <%s.hxx>\n#include <%s.hxx>\n' % (n, h)]
        for t in self.accept_types():
            L.append('#include <%s.hxx>\n' % t.cls)
        L.append('\n' + open_ns() + '\n')
        L.append('%s::~%s() = default;\n\n' % (n, n))
        L.append('bool %s::VisitEnter (const P21Schema_UnnamedNumericEntity& theEntity)\n{\n'
                 '    return %s::WriteUnnamed (*myOut, *myContext, myWithSupertypes, theEntity.myValue);\n}\n\n' % (n, h))
        L.append('bool %s::VisitEnter (const P21Schema_UnnamedTextEntity& theEntity)\n{\n'
                 '    return %s::WriteUnnamed (*myOut, *myContext, myWithSupertypes, theEntity.myValue);\n}\n\n' % (n, h))
        if self.p.dispatch_unknown:
            L.append('bool %s::VisitEnter (const P21Schema_UnknownEntity& theEntity)\n{\n'
                     '    return %s::WriteUnknown (*myOut, myWithSupertypes, theEntity);\n}\n\n' % (n, h))
        for t in self.accept_types():
            fn = {'entity': 'WriteRecord', 'value': 'WriteValue', 'combined': 'WriteCombined'}[t.kind]
            kw = 'nullptr' if t.kind == 'combined' else '"%s"' % t.keyword
            L.append('bool %s::VisitEnter (%s%s& theEntity)\n{\n' % (n, self.p.visit_const, t.cls))
            L.append('    return %s::%s (*myOut, *myContext, myWithSupertypes, theEntity, %s);\n}\n\n'
                     % (h, fn, kw))
        L.append(close_ns())
        return ''.join(L)

    def sample_records(self):
        """One record per entity type with every attribute set and each
        reference pointing to the record of its type, in the writer's own text
        form; records are numbered in class-name order. Tests read it, write it
        back, and have an independent reader check attribute order and kinds."""
        logical = self.p.logical
        entities = sorted((t for t in self.schema.order if t.kind == 'entity'), key=lambda t: t.cls)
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
                return '.%s.' % t.literals[1 if t.name == logical else 0]
            if t.kind == 'entity':
                return '#%d' % number[t.name]
            if t.kind == 'select':
                m = self.sample_member(t)
                if m is None:
                    return '*'
                if m.kind == 'entity':
                    return '#%d' % number[m.name]
                return '%s(%s)' % (m.keyword, value(m.value))
            raise SchemaError('no sample for %s' % t)

        def value(k):
            text = scalar(k.type)
            if text == '*' and k.optional:
                return '$'
            for _ in range(k.depth):
                text = '(%s)' % text
            return text

        lines = []
        for t in entities:
            values = [{'derived': '*', 'integer': '2'}.get(e.mode) or value(e.attr.kind) for e in record(t)]
            lines.append('#%d=%s(%s);\n' % (number[t.name], t.keyword, ','.join(values)))
        return ''.join(lines)

    def sample_member(self, t):
        """The member a sample select holds, or None for a select without
        members: a typed value that holds no reference, else an entity member
        (a typed list of references may name the record's own type)."""
        if not t.members:
            return None
        plain = [x for x in t.members if x.kind == 'value' and not x.value.carries_entities()]
        return (plain or [x for x in t.members if x.kind == 'entity'] or t.members)[0]

    def sample_builder_header(self):
        """C++ that makes the entities of the sample records, with the same
        values, and any visited class by name: a schema without a reader has
        its tests build what the sample text holds."""
        p = self.p
        n = p.sample_builder[:-len('.hxx')]
        logical = p.logical
        entities = sorted((t for t in self.schema.order if t.kind == 'entity'), key=lambda t: t.cls)
        number = {t.name: i + 1 for i, t in enumerate(entities)}

        def scalar(t):
            if t == 'string':
                return '%s ("a")' % p.string_type
            if t == 'real':
                return '1.5'
            if t == 'integer':
                return '2'
            if t == 'boolean':
                return 'true'
            if t.kind == 'enum':
                return t.enumerator(1 if t.name == logical else 0)
            if t.kind == 'entity':
                return 'Ref<%s> (e, %d)' % (t.cls, number[t.name])
            m = self.sample_member(t)
            if m is None:
                return '%s()' % t.cls
            if m.kind == 'entity':
                return 'Select<%s> (e[%d])' % (t.cls, number[m.name] - 1)
            return 'Select<%s> (Value<%s> (%s))' % (t.cls, m.cls, value(m.value))

        def value(k):
            if not isinstance(k.type, str) and k.type.kind == 'select' and not k.type.members and k.optional:
                return None
            text = scalar(k.type)
            cpp = k.scalar_cpp()
            for _ in range(k.depth):
                cpp = '%s<%s >' % (p.list_type, cpp)
                text = '%s { %s }' % (cpp, text)
            return text

        L = [self.note, '#ifndef %s\n#define %s\n\n' % (guard(n), guard(n))]
        L.append('#include <Base_HandledObject.hxx>\n#include <P21Base_Model.hxx>\n')
        for t in self.accept_types():
            L.append('#include <%s.hxx>\n' % t.cls)
        L.append('\n#include <string>\n#include <vector>\n\n' + open_ns() + '\n')
        L.append('//! For the tests of the %s schema: the entities of the sample records\n' % p.label)
        L.append('//! (%s), and an empty object of any visited class by name.\n' % p.samples)
        L.append('class %s\n{\npublic:\n' % n)
        L.append('    typedef std::vector<P21Schema_EntityPtr> EntityList;\n\n')
        L.append('    //! A new empty object of the class named theClass, or null.\n')
        L.append('    static P21Schema_EntityPtr NewEntity (const std::string& theClass)\n    {\n')
        for t in self.accept_types():
            L.append('        if (theClass == "%s") {\n            return make_intrusive<%s>();\n        }\n' % (t.cls, t.cls))
        L.append('        return P21Schema_EntityPtr();\n    }\n\n')
        L.append('    //! One entity per entity class, numbered in class-name order from 1,\n')
        L.append('    //! every attribute set as the sample records set it.\n')
        L.append('    static void Fill (P21Base_Model& theModel)\n    {\n        EntityList e;\n')
        for t in entities:
            L.append('        e.push_back (make_intrusive<%s>());\n' % t.cls)
        for t in entities:
            sets = []
            for entry in record(t):
                v = value(entry.attr.kind)
                if v is not None:
                    sets.append('            %s = %s;\n' % (self.member_expr('x', t, entry.attr), v))
            if sets:
                L.append('        {\n            %s& x = static_cast<%s&> (*e[%d]);\n' % (t.cls, t.cls, number[t.name] - 1))
                L += sets
                L.append('        }\n')
        L.append('        for (size_t i = 0; i < e.size(); ++i) {\n')
        L.append('            theModel.Insert (i + 1, e[i]);\n        }\n    }\n\n')
        L.append('private:\n')
        L.append('    template <typename T>\n    static boost::intrusive_ptr<T> Ref (const EntityList& e, size_t theNumber)\n    {\n')
        L.append('        return boost::intrusive_ptr<T> (dynamic_cast<T*> (e[theNumber - 1].get()));\n    }\n\n')
        L.append('    template <typename V, typename T>\n    static P21Schema_EntityPtr Value (const T& theValue)\n    {\n')
        L.append('        boost::intrusive_ptr<V> aValue = make_intrusive<V>();\n        aValue->myValue = theValue;\n')
        L.append('        return aValue;\n    }\n\n')
        L.append('    template <typename S>\n    static S Select (const P21Schema_EntityPtr& theEntity)\n    {\n')
        L.append('        S aSelect;\n        aSelect.myEntity = theEntity;\n        return aSelect;\n    }\n};\n\n')
        L.append(close_ns() + '\n#endif\n')
        return ''.join(L)

    def class_list(self):
        """The visited classes in visitor order: class, kind, keyword."""
        L = ['# The %s classes in the order of the visitor: class, kind, keyword.\n' % self.p.label]
        for t in self.accept_types():
            L.append('%s %s %s\n' % (t.cls, t.kind, t.keyword))
        return ''.join(L)

    # -------------------------------------------------------------------------
    # Files
    # -------------------------------------------------------------------------

    def assign_units(self):
        """Cuts the types, in class-name order, into units of about equal work."""
        count = self.p.unit_count
        types = sorted(self.schema.order, key=lambda t: t.cls)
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
        units = [[] for _ in range(count)]
        done = 0
        for t in types:
            index = min(count - 1, done * count // total)
            units[index].append(t)
            done += weight[t.cls]
        return [u for u in units if u]

    def unit_name(self, index):
        return '%s_Unit_%02d.cxx' % (self.p.schema_package, index)

    def fixed_files(self):
        """The files besides the type headers and units, with their makers."""
        p = self.p
        b = p.base_package
        files = [(p.visitor + '.hxx', self.visitor_header),
                 (p.visitor + '.cxx', self.visitor_code),
                 (b + '_VoidEntityVisitor.hxx', self.void_visitor_header)]
        if 'generic_visitor' in p.outputs:
            files.append((b + '_GenericEntityVisitor.hxx', self.generic_visitor_header))
        if p.keyword_rows:
            files.append((b + '_KeywordRows.cxx', self.rows_code))
        if 'dispatcher' in p.outputs:
            files.append((p.writer_package + '_DriverDispatcher.hxx', self.dispatcher_header))
            files.append((p.writer_package + '_DriverDispatcher.cxx', self.dispatcher_code))
        files.append((p.samples, self.sample_records))
        if p.sample_builder:
            files.append((p.sample_builder, self.sample_builder_header))
        if p.class_list:
            files.append((p.class_list, self.class_list))
        return files

    def outputs(self):
        files = {}
        for t in self.schema.order:
            if t.kind == 'select':
                files[t.cls + '.hxx'] = self.select_header(t)
            elif t.kind == 'enum':
                files[t.cls + '.hxx'] = self.enum_header(t)
            else:
                files[t.cls + '.hxx'] = self.entity_header(t)
        for i, members in enumerate(self.assign_units()):
            files[self.unit_name(i)] = self.unit_code(members)
        for name, make in self.fixed_files():
            files[name] = make()
        return files

    def file_names(self):
        names = [t.cls + '.hxx' for t in self.schema.order]
        names += [self.unit_name(i) for i in range(len(self.assign_units()))]
        names += [name for name, _ in self.fixed_files()]
        return sorted(names)
