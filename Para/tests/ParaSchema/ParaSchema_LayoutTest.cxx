/*
 * Checks the field layouts of the node types from several sides: the number of fields against a
 * data file, the version windows against the readers that can be created, and a few layouts
 * against lists of names written out here. The last test turns to the writers and compares records
 * written inside and outside the range of the layouts. Readers come from Create, whose second
 * argument decides whether field descriptions are built along with the field readers.
 */
#include <ParaSchemaTest.hxx>

#include <ParaSchema_TypeTable.hxx>

using namespace velto::internal;

// Field counts at the boundary versions of every layout, against the data
// file written from the node types' descriptions; descriptions and readers
// must agree, with and without the descriptions built.
TEST (ParaSchema_LayoutTest, FieldCountsAtLayoutBoundaries)
{
    const std::vector<std::string> aLines = ParaSchemaTest::DataLines ("xt_layouts.txt");
    ASSERT_FALSE (aLines.empty()) << "no xt_layouts.txt";
    for (const std::string& aLine : aLines) {
        // A line holds a type name followed by pairs of version and count. After CIRCLE, for
        // instance, the pair 4022:12 would ask for twelve fields at version 4022. A dash in place
        // of the count means that no reader may exist at that version.
        std::istringstream aWords (aLine);
        std::string        aName;
        aWords >> aName;
        const ParaSchemaTest::TypeInfo* aType = ParaSchemaTest::FindType (aName);
        ASSERT_TRUE (aType && !aType->IsEmpty) << aName;
        std::string aPair;
        while (aWords >> aPair) {
            const size_t      aColon   = aPair.find (':');
            const int         aVersion = std::stoi (aPair.substr (0, aColon));
            const std::string aCount   = aPair.substr (aColon + 1);
            const boost::intrusive_ptr<ParaBase_RMDriver> aWith    = aType->Create (aVersion, true);
            const boost::intrusive_ptr<ParaBase_RMDriver> aWithout = aType->Create (aVersion, false);
            if (aCount == "-") {
                EXPECT_FALSE (aWith) << aName << " " << aVersion;
                EXPECT_FALSE (aWithout) << aName << " " << aVersion;
                continue;
            }
            // Both drivers are dereferenced below, so a missing one has to end the test here.
            ASSERT_TRUE (aWith && aWithout) << aName << " " << aVersion;
            const size_t aFields = static_cast<size_t> (std::stoi (aCount));
            EXPECT_EQ (aFields, aWith->FieldReaders().size()) << aName << " " << aVersion;
            // A record of the tag alone has no descriptions at all.
            ASSERT_EQ (aFields == 0, aWith->SchemaFields() == nullptr) << aName << " " << aVersion;
            if (aFields > 0) {
                EXPECT_EQ (aFields, aWith->SchemaFields()->size()) << aName << " " << aVersion;
            }
            EXPECT_EQ (nullptr, aWithout->SchemaFields()) << aName << " " << aVersion;
            ASSERT_EQ (aWith->FieldReaders().size(), aWithout->FieldReaders().size());
            for (size_t i = 0; i < aFields; ++i) {
                // The same read function must stand at the same position in both drivers, so that
                // building the descriptions cannot change how a record is read.
                EXPECT_EQ (aWith->FieldReaders()[i].Read, aWithout->FieldReaders()[i].Read) << aName << " " << aVersion;
                EXPECT_TRUE ((*aWith->SchemaFields())[i].Transmit());
            }
            EXPECT_EQ (aWith->IsVariableLength(), aWithout->IsVariableLength());
        }
    }
}

// Every type answers whether it exists in the base schema from its window,
// and its reader exists exactly inside the window.
TEST (ParaSchema_LayoutTest, WindowsAndBaseSchema)
{
    for (const ParaSchemaTest::TypeInfo* aType : ParaSchemaTest::RowTypes()) {
        const ParaSchema_TypeTable& aTable = *aType->Table;
        // The window includes both its ends: one version below the low end or above the high end
        // must give a null reader, while the ends themselves must give one.
        EXPECT_FALSE (aType->Create (aTable.WindowLo - 1, false)) << aType->Name;
        EXPECT_FALSE (aType->Create (aTable.WindowHi + 1, false)) << aType->Name;
        EXPECT_TRUE (aType->Create (aTable.WindowLo, false)) << aType->Name;
        EXPECT_TRUE (aType->Create (aTable.WindowHi, false)) << aType->Name;
        // The node's own answer is checked against the reader side, where a non-null reader at
        // 13006 is what counts as being in the base schema.
        EXPECT_EQ (static_cast<bool> (aType->Create (13006, false)), aType->New()->ExistsInBaseSchema()) << aType->Name;
        EXPECT_STREQ (aType->Name, aType->Create (aTable.WindowLo, false)->TypeName());
        // The type table, the reader and the writer each give the type's name by a different
        // route, and the three must agree.
        EXPECT_STREQ (aType->Name, (*aType->WMDriver)->SourceType()->Name());
    }
}

// The names, letters and pointer classes of a few layouts the readers and
// writers of other libraries rely on.
TEST (ParaSchema_LayoutTest, NamedLayouts)
{
    struct Case
    {
        const char*              Type;
        int                      Version;
        std::vector<std::string> Fields;
    };
    // The order of the names counts, not just the set. BLENDED_EDGE has the same fifteen fields at
    // 6000 and 7002, but spine moves from behind thumb_weight to a place before range. ASSEMBLY,
    // by contrast, grows from eight fields at 6500 to seventeen at 13006.
    const std::vector<Case> aCases = {
        {"ASSEMBLY", 13006, {"highest_node_id", "attributes_features", "attribute_chains", "list", "surface", "curve", "point",
                             "key", "res_size", "res_linear", "ref_instance", "next", "previous", "state", "owner", "type",
                             "sub_instance"}},
        {"ASSEMBLY", 6500, {"highest_node_id", "attributes_features", "attribute_chains", "list", "surface", "curve", "point",
                            "sub_instance"}},
        {"BEZIER_CURVE", 10500, {"vertex_dimension", "order", "check", "segment"}},
        {"BEZIER_SURF", 4030, {"vertex_dimension", "col_count", "row_count", "u_order", "v_order", "check", "unsanitised", "patch"}},
        {"BLENDED_EDGE", 7002, {"node_id", "attributes_features", "owner", "next", "previous", "geometric_owner", "sense",
                                "blend_type", "surface", "spine", "range", "thumb_weight", "boundary", "start", "end"}},
        {"BLENDED_EDGE", 6000, {"node_id", "attributes_features", "owner", "next", "previous", "geometric_owner", "sense",
                                "blend_type", "surface", "range", "thumb_weight", "spine", "boundary", "start", "end"}},
        {"BLENDED_VERTEX", 7002, {"node_id", "attributes_features", "owner", "next", "previous", "geometric_owner", "sense",
                                  "blend_type", "surface", "sub_surface", "boundary", "range", "thumb_weight", "centre"}},
        {"ATTRIB_DEF", 12103, {"next", "identifier", "type_id", "actions", "field_names", "legal_owners", "fields"}},
        {"ATTRIB_DEF", 6500, {"next", "legal_owners"}},
        {"ATTRIB_DEF", 2500, {"next", "type_id"}},
        {"CIRCLE", 4022, {"node_id", "attributes_features", "owner", "next", "previous", "use_count", "sense", "tolerance",
                          "centre", "normal", "x_axis", "radius"}},
        {"CHART", 6021, {"base_parameter", "base_scale", "chart_count", "chordal_error", "angular_error", "parameter_error", "hvec"}},
        {"BULLETIN_BOARD", 5021, {"create", "delete_", "change", "transform", "split", "merge", "copy", "transfer",
                                  "change_attribute", "event", "entities", "n_entities", "entity_nt", "entity_usfld", "dt_log",
                                  "dt_event", "dt_entities", "dt_n_entities", "dt_entity_nt"}},
    };
    for (const Case& aCase : aCases) {
        const boost::intrusive_ptr<ParaBase_RMDriver> aDriver = ParaSchemaTest::FindType (aCase.Type)->Create (aCase.Version, true);
        EXPECT_EQ (aCase.Fields, ParaSchemaTest::FieldNames (aDriver)) << aCase.Type << " " << aCase.Version;
    }
    // Letters and classes that change with the version.
    const boost::intrusive_ptr<ParaBase_RMDriver> anAssembly = ParaSchemaTest::FindType ("ASSEMBLY")->Create (13006, true);
    // Positions count from 0 in the layout listed above for 13006: 13 is state, 14 is owner and 15
    // is type. A field put in before them would shift these indices.
    EXPECT_EQ ('u', (*anAssembly->SchemaFields())[13].Type());
    EXPECT_EQ ('u', (*anAssembly->SchemaFields())[15].Type());
    EXPECT_EQ (101, (*anAssembly->SchemaFields())[14].PointerClass());
    const boost::intrusive_ptr<ParaBase_RMDriver> anOld = ParaSchemaTest::FindType ("ASSEMBLY")->Create (150, true);
    EXPECT_EQ ('d', (*anOld->SchemaFields())[10].Type());
    const boost::intrusive_ptr<ParaBase_RMDriver> aBody = ParaSchemaTest::FindType ("BODY")->Create (28101, true);
    EXPECT_EQ (1040, (*aBody->SchemaFields())[15].PointerClass());
    const boost::intrusive_ptr<ParaBase_RMDriver> aBezier = ParaSchemaTest::FindType ("BEZIER_SURF")->Create (2009, true);
    EXPECT_EQ (1026, aBezier->SchemaFields()->back().PointerClass());
    // The last field at this version has a count of 1, the value that marks a field whose number
    // of elements is given in the record.
    EXPECT_EQ (1, aBezier->SchemaFields()->back().Count());
    EXPECT_TRUE (ParaSchemaTest::FindType ("BEZIER_SURF")->Create (4025, false)->IsVariableLength());
    EXPECT_TRUE (ParaSchemaTest::FindType ("ATTRIB_DEF")->Create (6500, false)->IsVariableLength());
    EXPECT_FALSE (ParaSchemaTest::FindType ("BLENDED_EDGE")->Create (13006, false)->IsVariableLength());
    const boost::intrusive_ptr<ParaBase_RMDriver> aCurve = ParaSchemaTest::FindType ("BEZIER_CURVE")->Create (13006, true);
    EXPECT_EQ ('d', (*aCurve->SchemaFields())[1].Type());
}

// Beyond the window the writer writes the first or the last layout.
TEST (ParaSchema_LayoutTest, WriterBeyondTheWindow)
{
    ParaSchemaTest::Pool aPool;
    for (const ParaSchemaTest::TypeInfo* aType : ParaSchemaTest::RowTypes()) {
        const ParaSchema_TypeTable&                aTable = *aType->Table;
        const opencascade::handle<ParaBase_Entity> aNode  = ParaSchemaTest::Sample (*aType, aPool);
        for (const bool isText : {true, false}) {
            const int aFirst = aTable.Layouts[0].Lo;
            // The layouts must be stored from the oldest to the newest for these two lookups to
            // give the outer versions, and a type needs at least one layout.
            const int aLast  = aTable.Layouts[aTable.NbLayouts - 1].Hi;
            EXPECT_EQ (ParaSchemaTest::Record (*aType->WMDriver, aNode, aFirst, isText),
                       ParaSchemaTest::Record (*aType->WMDriver, aNode, 100, isText)) << aType->Name;
            // The version 40000 lies above the layouts and must give the same record as the last
            // version covered, just as 100 must match the first. Text and binary are compared
            // separately because the two are encoded differently.
            EXPECT_EQ (ParaSchemaTest::Record (*aType->WMDriver, aNode, aLast, isText),
                       ParaSchemaTest::Record (*aType->WMDriver, aNode, 40000, isText)) << aType->Name;
        }
    }
}
