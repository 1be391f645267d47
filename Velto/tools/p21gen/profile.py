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
    accept_const     whether Accept is a const operation; the visitors then take
                     each class as const too
    features         the FEATURES the description may use
    outputs          the OUTPUTS to make
    expected         the number of types of each kind the description must
                     hold: {'entity': n, 'value': n, 'select': n, 'enum': n,
                     'combined': n}
    unit_count       how many units the operations are cut into
    samples          the file name of the sample records
    header_note      the comment at the top of every generated file
    case_blind_names refuse class names that differ only in letter case
    read_drivers     whether the entity and typed-value read drivers are made
    keyword_rows     whether the keyword rows of a reader's table are made
    dispatch_unknown whether the dispatcher writes the records of types the
                     schema does not know (kept by the reader)
    dispatcher_helper  the class whose WriteRecord, WriteValue (and
                     WriteUnnamed, WriteUnknown, WriteCombined) the dispatcher
                     calls; by default <writer_package>_DriverDispatcherHelper
    sample_builder   the file name of a header that builds the entities of
                     the sample records in C++ and makes any class by name,
                     for the tests of a schema that has no reader
    class_list       the file name of the list of the visited classes, in
                     visitor order, each with its kind and keyword
    """

    def __init__(self, label, schema_package, base_package, class_name, name_pattern, logical,
                 expected, samples, header_note, unit_count, walker, attribute_visitor,
                 writer_package=None, accept_const=True, features=(), outputs=(), case_blind_names=False,
                 read_drivers=True, keyword_rows=True, dispatch_unknown=True, dispatcher_helper=None,
                 sample_builder=None, class_list=None):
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
        self.visit_const = 'const ' if accept_const else ''
        self.features = frozenset(features)
        self.outputs = frozenset(outputs)
        self.case_blind_names = case_blind_names
        self.read_drivers = read_drivers
        self.keyword_rows = keyword_rows
        self.dispatch_unknown = dispatch_unknown
        self.dispatcher_helper = dispatcher_helper or ((writer_package or '') + '_DriverDispatcherHelper')
        self.sample_builder = sample_builder
        self.class_list = class_list
        self.base_entity = schema_package + '_BaseEntity'
        self.visitor = base_package + '_EntityVisitor'
        self.string_type = schema_package + '_String'
        self.list_type = schema_package + '_List'
