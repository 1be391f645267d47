"""What sets one format's generated schema apart from another's."""

import re

# Features a description may use; a profile allows some of them.
FEATURES = (
    'multiple_supertypes',  # entity X : A, B
    'virtual_supertypes',   # entity X : virtual A, and the root "virtual base_entity"
    'combined',             # complex-instance types: combined X covers ...
    'overrides',            # @integer, @full_secondary, @derived
)

# Outputs a profile may ask for beside the types, units, visitors and rows.
OUTPUTS = (
    'generic_visitor',      # <Base>_GenericEntityVisitor.hxx
    'dispatcher',           # <Writer>_DriverDispatcher.hxx/.cxx
)


class Profile:
    """The naming and the rules of one schema.

    label            the schema's name in comments ("STEP", "IFC2x3")
    schema_package   package of the classes ("STEPSchema"): class prefix, base
                     entity, string and list types, unit files
    base_package     package of the visitors and rows ("STEPBase")
    writer_package   package of the writer dispatcher, when one is made
    class_name       the class name of a description name, without prefix;
                     select accessors are named the same way
    name_pattern     what a type or attribute name of the description is
    logical          the enumeration that the kind "logical" stands for
    walker           the class that WalkReferences shows references to
    attribute_visitor  the class whose Visit and Walk templates the
                     generated Accept and WalkReferences call
    accept_const     whether Accept is a const operation
    features         the FEATURES the description may use
    outputs          the OUTPUTS to make
    expected         the number of types of each kind the description must
                     hold: {'entity': n, 'value': n, 'select': n, 'enum': n,
                     'combined': n}
    unit_count       how many units the operations are cut into
    samples          the file name of the sample records
    header_note      the comment at the top of every generated file
    case_blind_names refuse class names that differ only in letter case
    """

    def __init__(self, label, schema_package, base_package, class_name, name_pattern, logical,
                 expected, samples, header_note, unit_count, walker, attribute_visitor,
                 writer_package=None, accept_const=True, features=(), outputs=(), case_blind_names=False):
        for f in features:
            if f not in FEATURES:
                raise ValueError('unknown feature %s' % f)
        for o in outputs:
            if o not in OUTPUTS:
                raise ValueError('unknown output %s' % o)
        if 'dispatcher' in outputs and not writer_package:
            raise ValueError('a dispatcher needs a writer package')
        self.label = label
        self.schema_package = schema_package
        self.base_package = base_package
        self.writer_package = writer_package
        self.class_name = class_name
        self.name_pattern = name_pattern
        self.name_re = re.compile('^%s$' % name_pattern)
        self.logical = logical
        self.expected = dict(expected)
        self.samples = samples
        self.header_note = header_note
        self.unit_count = unit_count
        self.walker = walker
        self.attribute_visitor = attribute_visitor
        self.accept_const = ' const' if accept_const else ''
        self.features = frozenset(features)
        self.outputs = frozenset(outputs)
        self.case_blind_names = case_blind_names
        self.base_entity = schema_package + '_BaseEntity'
        self.visitor = base_package + '_EntityVisitor'
        self.string_type = schema_package + '_String'
        self.list_type = schema_package + '_List'
