/*
 * Holds the drivers of a group of node types against literals: exact text records, type codes,
 * visit events, copies and declared schema steps. The table-driven tests share one pattern, in
 * which a loop takes a row, asks the type's writer or a reader created for the row's version, and
 * compares the answer with the row. ParaSchemaTest supplies the tools: Make gives a node with a
 * tag, Link fills a reference, a Pool hands out target nodes, Text and ReadRecord turn nodes into
 * records and back. Nodes built for records carry tag 7 and pool node i is written as 1000 + i, so
 * an expected text can be followed field by field. The last test reads a real file instead and
 * looks its nodes up by tag.
 */
#include <ParaSchemaTest.hxx>

#include <ParaBase_Clone.hxx>

#include <functional>

using namespace velto::internal;

// Node types from PCURVE to SMARK with SHELL, REGION and SET_ELEMENT_TAG:
// codes by version, records whose form depends on the version, counts
// carried without their array, the writes the formatter refuses, visits,
// copies and the embedded schema of the two types whose layout moved.

namespace {

// A handle to the base class, so builders of different node classes share one return type and fit
// the same std::function.
typedef opencascade::handle<ParaBase_Entity> ShellMarkTest_Node;

} // namespace

// POLYLINE is 119, then has no code, then 200; SESSION_DATA goes from 170 to
// 172; 171 is SMARK's or ROLL_DATA's, 170 SESSION_DATA's or PMARK_ARRAY's by
// version; reader and writer drivers answer alike.
TEST (ParaSchema_ShellMarkTest, TypeCodesByVersion)
{
    // One writer query: the code that Type must have at Version, with -1 standing for a version at
    // which the type has no code.
    struct Case
    {
        const char* Type;
        int         Version;
        int         Code;
    };
    // Rows sit on both sides of a change, so a limit moved by one version shows. POLYLINE gives
    // 119 at 28002, -1 at 28003 and 28100, then 200 at 28101. The versions 100 and 40000 lie
    // outside the range 150 to 31100 walked by the round trip test, and the writer must still
    // answer there, with 119 and 200.
    const std::vector<Case> aCases = {
        {"POLYLINE", 15102, 119},     {"POLYLINE", 28002, 119},     {"POLYLINE", 28003, -1},     {"POLYLINE", 28100, -1},
        {"POLYLINE", 28101, 200},     {"POLYLINE", 40000, 200},     {"POLYLINE", 100, 119},      {"SESSION_DATA", 7014, 170},
        {"SESSION_DATA", 7015, 170},  {"SESSION_DATA", 7016, 172},  {"SESSION_DATA", 8101, 172}, {"SESSION_DATA", 31100, 172},
        {"SMARK", 8050, 171},         {"ROLL_DATA", 7014, 171},     {"PMARK", 7016, 4},          {"PMARK_ARRAY_INTERNAL", 8050, 169},
        {"SEGMENT", 31100, 42},       {"PCURVE", 13006, 132},       {"PE_CURVE", 13006, 130},    {"PE_SURF", 13006, 120},
        {"SCHEMA_CHAR_VALUES", 30100, 207}, {"SET_ELEMENT_TAG", 150, 110}, {"PSM_MESH", 26102, 189}, {"SCHEMA_DATA", 30100, 211},
    };
    for (const Case& aCase : aCases) {
        const ParaSchemaTest::TypeInfo* aType = ParaSchemaTest::FindType (aCase.Type);
        EXPECT_EQ (aCase.Code, (*aType->WMDriver)->TypeId (aCase.Version)) << aCase.Type << " " << aCase.Version;
        // The writer driver is asked in each row, a reader only where Create returns one. A null
        // result leaves the row with the writer's check alone, and the test must come before the
        // pointer is used.
        if (const boost::intrusive_ptr<ParaBase_RMDriver> aReader = aType->Create (aCase.Version, false)) {
            EXPECT_EQ (aCase.Code, aReader->TypeId (aCase.Version)) << aCase.Type << " " << aCase.Version;
            EXPECT_STREQ (aCase.Type, aReader->TypeName());
        }
    }
    // The opposite lookup, from version and code to the type that owns the code. An empty Type
    // says that no type is found under the code at that version.
    struct Under
    {
        int         Version;
        int         Code;
        const char* Type;
    };
    // A code alone does not identify a type. Code 171 belongs to SMARK at 7014 and 7015, to nobody
    // at 7016 and to ROLL_DATA at 8050; code 170 passes from SESSION_DATA at 7014 to PMARK_ARRAY
    // at 8050. A lookup that ignored the version would choose the wrong reader for one of them.
    for (const Under& anUnder : std::vector<Under> {{7014, 171, "SMARK"}, {7015, 171, "SMARK"}, {8050, 171, "ROLL_DATA"},
                                                   {7016, 171, ""}, {7014, 170, "SESSION_DATA"}, {8050, 170, "PMARK_ARRAY"},
                                                   {7016, 172, "SESSION_DATA"}, {28050, 119, ""}, {20000, 119, "POLYLINE"},
                                                   {1400, 42, "SEGMENT"}, {7016, 4, "PMARK"}}) {
        EXPECT_EQ (anUnder.Type, ParaSchemaTest::ReaderUnder (anUnder.Version, anUnder.Code))
            << anUnder.Version << " " << anUnder.Code;
    }
}

// Records whose form depends on the version, as written; each reads back
// with its version's reader.
TEST (ParaSchema_ShellMarkTest, RecordsAsWritten)
{
    // The builders below capture this pool by reference and run only in the loop at the end of the
    // test, so it has to be declared before them and outlive the table.
    ParaSchemaTest::Pool aPool;
    // Build is a function and not a finished node, so each row gets a fresh node when the loop
    // reaches it, and one builder can serve rows at several versions.
    struct Case
    {
        // Printed when a check fails, and the only thing that tells apart rows sharing a builder.
        const char*                         What;
        std::function<ShellMarkTest_Node()> Build;
        int                                 Version;
        // The whole record after the type code. Numbers and references are each followed by a
        // space, while characters and the logical values T and F are not, so '+', true and
        // reference 1001 come out as "+T1001 ". A missing or extra space is a failure too.
        std::string                         Text;
    };
    // Fills nine references with pool nodes 0 to 8, so each has its own number in the record. The
    // attributes and next fields stay empty and give the zeros around 1000.
    auto aShell = [&aPool] {
        auto aNode = ParaSchemaTest::Make<SHELL> (7);
        aNode->node_id = 3;
        int   anIndex = 0;
        // The position in this list fixes the number: body 1000, face 1001, edge 1002, vertex
        // 1003, surface 1004, curve 1005, point 1006, region 1007, front_face 1008. Inserting a
        // reference in the middle would shift the numbers expected by the SHELL rows.
        for (ParaBase_EntityRef* aRef : {&aNode->body, &aNode->face, &aNode->edge, &aNode->vertex, &aNode->surface, &aNode->curve,
                                         &aNode->point, &aNode->region, &aNode->front_face}) {
            ParaSchemaTest::Link (*aRef, aPool (anIndex++));
        }
        return ShellMarkTest_Node (aNode);
    };
    // One node with all its own fields set, written through layouts that each take a part of them.
    // The tolerance 0.5 turns up only in the row for 4011, between sense and surface, and that row
    // in turn has no bsp_parms. At 7005 the record stops after the sense and surface, bspline and
    // bsp_parms are lost.
    auto aPcurve = [&aPool] {
        auto aNode       = ParaSchemaTest::Make<PCURVE> (7);
        aNode->node_id   = 5;
        aNode->sense     = '+';
        aNode->bsp_parms = true;
        aNode->tolerance = 0.5;
        ParaSchemaTest::Link (aNode->surface, aPool (1));
        ParaSchemaTest::Link (aNode->bspline, aPool (2));
        return ShellMarkTest_Node (aNode);
    };
    // The eye is 1 2 3 and the references are 1001 to 1003, so the place of the eye can be read
    // off directly: before "AT" at 7002, after the references at 7007, absent at 6500.
    auto aSilhouette = [&aPool] {
        auto aNode           = ParaSchemaTest::Make<SILHOUETTE> (7);
        aNode->sense         = '-';
        aNode->analytic_root = 'A';
        aNode->from_infinity = true;
        aNode->eye           = {1.0, 2.0, 3.0};
        ParaSchemaTest::Link (aNode->surface, aPool (1));
        ParaSchemaTest::Link (aNode->start, aPool (2));
        ParaSchemaTest::Link (aNode->end, aPool (3));
        return ShellMarkTest_Node (aNode);
    };
    // The argument sets the length of internal_geom, which the record states before the tag. With
    // one element at 4011 the text is "1 7", six zeros, '+', 'P', the scales 2 and 4, then 1001
    // 1002 1003 for data, tf and approx and 1004 for the element.
    auto aPeCurve = [&aPool] (int theElements) {
        auto aNode   = ParaSchemaTest::Make<PE_CURVE> (7);
        aNode->sense = '+';
        aNode->type  = 'P';
        ParaSchemaTest::Link (aNode->data, aPool (1));
        ParaSchemaTest::Link (aNode->tf, aPool (2));
        ParaSchemaTest::Link (aNode->approx, aPool (3));
        aNode->global_scale    = 2.0;
        aNode->parameter_scale = 4.0;
        // Elements start at pool node 4, right after the three named references, so an element
        // can't be mistaken for data, tf or approx.
        for (int i = 0; i < theElements; ++i) {
            aNode->internal_geom.emplace_back (aPool (4 + i));
        }
        return ShellMarkTest_Node (aNode);
    };
    // Works as the PE_CURVE builder does, but without scales. The approx reference 1003 is set
    // although the layout of 13006 lacks it, so with three elements that record jumps from 1002 to
    // 1004.
    auto aPeSurf = [&aPool] (int theElements) {
        auto aNode   = ParaSchemaTest::Make<PE_SURF> (7);
        aNode->sense = '+';
        aNode->type  = 'Q';
        ParaSchemaTest::Link (aNode->data, aPool (1));
        ParaSchemaTest::Link (aNode->tf, aPool (2));
        ParaSchemaTest::Link (aNode->approx, aPool (3));
        for (int i = 0; i < theElements; ++i) {
            aNode->internal_geom.emplace_back (aPool (4 + i));
        }
        return ShellMarkTest_Node (aNode);
    };
    // The same fields serve three layouts: both eye and surface missing at 6500, surface first at
    // 7002, eye first at 5033.
    auto aSilhSurf = [&aPool] {
        auto aNode           = ParaSchemaTest::Make<SILH_SURF> (7);
        aNode->sense         = '+';
        aNode->from_infinity = true;
        aNode->eye           = {1.0, 2.0, 3.0};
        ParaSchemaTest::Link (aNode->surface, aPool (1));
        return ShellMarkTest_Node (aNode);
    };
    // Each counter has a number of its own, 9, then 11 to 15, then 21 to 28, so a field that is
    // dropped or moved by a version can be named from the record. Pool nodes 1 and 4 fill the
    // first and last of the four leading references and the two between stay 0.
    auto aPmark = [&aPool] {
        auto aNode = ParaSchemaTest::Make<PMARK> (7);
        ParaSchemaTest::Link (aNode->preceding, aPool (1));
        ParaSchemaTest::Link (aNode->prev_sibling, aPool (4));
        aNode->mark_use_count   = 9;
        // One field of five integers, written as "11 12 13 14 15" in the older layout. It is an
        // array of fixed length and therefore puts no element count before the tag.
        aNode->n_nodes          = {{11, 12, 13, 14, 15}};
        aNode->delta_is_forward = true;
        aNode->created_by_mark  = true;
        aNode->n_new_nodes      = 21;
        aNode->n_del_nodes      = 22;
        aNode->n_copy_mod_nodes = 23;
        aNode->n_new_bytes      = 24;
        aNode->n_del_bytes      = 25;
        aNode->n_copy_mod_bytes = 26;
        aNode->delta_key        = 27;
        aNode->id               = 28;
        return ShellMarkTest_Node (aNode);
    };
    // The nonzero numbers are distinct, so they mark their places among many zeros. At 8000 the
    // record "7 1001 TFT3 5 6 " holds attrib_def, parameter_check_on, an unset flag, roll_forward,
    // journal_open, rollback_size and tag_limit; the precisions and the bulletin board are gone.
    auto aSession = [&aPool] {
        auto aNode = ParaSchemaTest::Make<SESSION_DATA> (7);
        ParaSchemaTest::Link (aNode->attrib_def, aPool (1));
        ParaSchemaTest::Link (aNode->bulletin_board, aPool (2));
        aNode->linear_prec        = 0.5;
        aNode->angular_prec       = 0.25;
        aNode->parameter_check_on = true;
        aNode->journal_open       = 3;
        aNode->bulletin_board_on  = 4;
        aNode->rollback_size      = 5;
        aNode->tag_limit          = 6;
        aNode->roll_forward       = true;
        aNode->general_topology_on = true;
        return ShellMarkTest_Node (aNode);
    };
    // The rows differ in which of these appear: owner 1001 is missing at 26103 and 26104,
    // adjacency 1006 at 27000 and 28002, and the combs 1007 and 1008 at 26103 and 27000. The two
    // combs give the leading count 2 wherever the layout has a count.
    auto aMesh = [&aPool] {
        auto aNode         = ParaSchemaTest::Make<PSM_MESH> (7);
        aNode->precision   = 2;
        aNode->normal_type = 3;
        ParaSchemaTest::Link (aNode->owner, aPool (1));
        ParaSchemaTest::Link (aNode->position_pool, aPool (2));
        ParaSchemaTest::Link (aNode->normal_pool, aPool (3));
        ParaSchemaTest::Link (aNode->position_indices, aPool (4));
        ParaSchemaTest::Link (aNode->normal_indices, aPool (5));
        ParaSchemaTest::Link (aNode->adjacency, aPool (6));
        aNode->combs.emplace_back (aPool (7));
        aNode->combs.emplace_back (aPool (8));
        return ShellMarkTest_Node (aNode);
    };
    // Only the coordinates are set, so the rows show whether pvec is written and how many zeros
    // come before it.
    auto aPoint = [] {
        auto aNode  = ParaSchemaTest::Make<POINT> (7);
        aNode->pvec = {1.0, 2.0, 3.0};
        return ShellMarkTest_Node (aNode);
    };
    // The array length and n_entries are separate values: the array has three slots and n_entries
    // says 2. In "3 7 2 6 1009 1001 1002 0 " the 3 is the length, 7 the tag, 2 is n_entries, 6 the
    // offset, 1009 the next block, and the last 0 is the empty slot.
    auto aBlock = [&aPool] {
        auto aNode              = ParaSchemaTest::Make<POINTER_LIS_BLOCK> (7);
        aNode->n_entries        = 2;
        aNode->index_map_offset = 6;
        ParaSchemaTest::Link (aNode->next_block, aPool (9));
        aNode->entries.emplace_back (aPool (1));
        aNode->entries.emplace_back (aPool (2));
        // An empty slot still counts towards the length and is written as 0.
        aNode->entries.emplace_back();
        return ShellMarkTest_Node (aNode);
    };
    // The owner is linked in both rows but appears only at 25000. It follows the type character
    // directly, as "S1002 ", because characters take no space after them.
    auto aRegion = [&aPool] {
        auto aNode  = ParaSchemaTest::Make<REGION> (7);
        aNode->type = 'S';
        ParaSchemaTest::Link (aNode->shell, aPool (1));
        ParaSchemaTest::Link (aNode->owner, aPool (2));
        return ShellMarkTest_Node (aNode);
    };
    // A record of variable length begins with its element count, before the tag: "3 7" is three
    // elements in node 7. Other records begin with the tag. Some layouts keep the count but not
    // the elements, as in the rows whose text has a count and no element references, and these
    // have to be matched exactly as well.
    const std::vector<Case> aCases = {
        {"SHELL at 5032: ten fields", aShell, 5032, "7 3 0 1000 0 1001 1002 1003 1004 1005 1006 "},
        {"SHELL at 5033: seven, the other five references left out", aShell, 5033, "7 3 0 1000 0 1001 1002 1003 "},
        {"SHELL at 100: the first layout", aShell, 100, "7 3 0 1000 0 1001 1002 1003 1004 1005 1006 "},
        {"SHELL at 6020: region and front face", aShell, 6020, "7 3 0 1000 0 1001 1002 1003 1007 1008 "},
        {"REGION at 20000: seven fields", aRegion, 20000, "7 0 0 0 0 0 1001 S"},
        {"REGION at 25000: the owner last", aRegion, 25000, "7 0 0 0 0 0 1001 S1002 "},
        {"SET_ELEMENT_TAG: six fields",
         [&aPool] {
             // In "7 1001 0 0 12 0 1002 " next comes first after the tag, class_ is the fourth
             // field and node the sixth. The member ends in an underscore since the bare word is a
             // C++ keyword.
             auto aNode    = ParaSchemaTest::Make<SET_ELEMENT_TAG> (7);
             aNode->class_ = 12;
             ParaSchemaTest::Link (aNode->next, aPool (1));
             ParaSchemaTest::Link (aNode->node, aPool (2));
             return ShellMarkTest_Node (aNode);
         },
         13006, "7 1001 0 0 12 0 1002 "},
        {"PCURVE at 13006: bsp_parms before surface", aPcurve, 13006, "7 5 0 0 0 0 0 +T1001 1002 "},
        {"PCURVE at 5021: surface, bspline, bsp_parms", aPcurve, 5021, "7 5 0 0 0 0 0 0 +1001 1002 T"},
        {"PCURVE at 4011: the layout of 4022", aPcurve, 4011, "7 5 0 0 0 0 0 +0.5 1001 1002 "},
        {"PCURVE at 7005: the header", aPcurve, 7005, "7 5 0 0 0 0 0 +"},
        {"SILHOUETTE at 7002: eye before analytic_root", aSilhouette, 7002, "7 0 0 0 0 0 0 -1 2 3 AT1001 1002 1003 "},
        {"SILHOUETTE at 7007: eye last", aSilhouette, 7007, "7 0 0 0 0 0 0 -AT1001 1002 1003 1 2 3 "},
        {"SILHOUETTE at 6500: no root, infinity or eye", aSilhouette, 6500, "7 0 0 0 0 0 0 -1001 1002 1003 "},
        {"PE_CURVE at 31100: no element", [&aPeCurve] { return aPeCurve (0); }, 31100, "0 7 0 0 0 0 0 0 +P1001 1002 "},
        {"PE_CURVE at 4025: the count without elements", [&aPeCurve] { return aPeCurve (2); }, 4025, "2 7 0 0 0 0 0 0 +"},
        {"PE_CURVE at 4011: fourteen fields", [&aPeCurve] { return aPeCurve (1); }, 4011,
         "1 7 0 0 0 0 0 0 +P2 4 1001 1002 1003 1004 "},
        {"POLYLINE at 17104: data and attr",
         [&aPool] {
             // Both references are set here and in the next row, so the two texts differ only by
             // what the layout takes: 1001 and 1002 here, 1001 alone at 28050.
             auto aNode   = ParaSchemaTest::Make<POLYLINE> (7);
             aNode->sense = '+';
             ParaSchemaTest::Link (aNode->data, aPool (1));
             ParaSchemaTest::Link (aNode->attr, aPool (2));
             return ShellMarkTest_Node (aNode);
         },
         17104, "7 0 0 0 0 0 0 +1001 1002 "},
        {"POLYLINE at 28050: data alone",
         [&aPool] {
             // At 28050 POLYLINE has no type code, yet Text still yields the record body. Writing
             // a complete model at that version is refused, which WritesTheTargetCannotRead
             // checks.
             auto aNode   = ParaSchemaTest::Make<POLYLINE> (7);
             aNode->sense = '+';
             ParaSchemaTest::Link (aNode->data, aPool (1));
             ParaSchemaTest::Link (aNode->attr, aPool (2));
             return ShellMarkTest_Node (aNode);
         },
         28050, "7 0 0 0 0 0 0 +1001 "},
        {"POLYLINE_DATA: four fields, no count",
         [&aPool] {
             // The 4 is an ordinary field. The points belong to the node that pvec refers to, so
             // this record has no element count before its tag, and 4 doesn't have to agree with
             // anything here.
             auto aNode       = ParaSchemaTest::Make<POLYLINE_DATA> (7);
             aNode->n_pvecs   = 4;
             aNode->closed    = true;
             aNode->base_parm = 1.5;
             ParaSchemaTest::Link (aNode->pvec, aPool (1));
             return ShellMarkTest_Node (aNode);
         },
         31100, "7 4 T1.5 1001 "},
        {"SEGMENT at 31001: its one layout",
         [] {
             // The leading 2 is the size of bezier_vertices. The fixed field t_length comes before
             // the array, which gives "2 7 0.5 1 2 ".
             auto aNode             = ParaSchemaTest::Make<SEGMENT> (7);
             aNode->t_length        = 0.5;
             aNode->bezier_vertices = {1.0, 2.0};
             return ShellMarkTest_Node (aNode);
         },
         31001, "2 7 0.5 1 2 "},
        {"PLANE at 2000: no x_axis",
         [] {
             // The x_axis is given a value on purpose, so its absence from the text proves that
             // the layout skips the field and not that it was zero.
             auto aNode    = ParaSchemaTest::Make<PLANE> (7);
             aNode->sense  = '+';
             aNode->pvec   = {1.0, 2.0, 3.0};
             aNode->normal = {0.0, 0.0, 1.0};
             aNode->x_axis = {1.0, 0.0, 0.0};
             return ShellMarkTest_Node (aNode);
         },
         2000, "7 0 0 0 0 0 0 +1 2 3 0 0 1 "},
        {"PE_SURF at 4015: the count, eight fields", [&aPeSurf] { return aPeSurf (3); }, 4015, "3 7 0 0 0 0 0 0 +Q"},
        {"PE_SURF at 13006: data, tf, three references", [&aPeSurf] { return aPeSurf (3); }, 13006,
         "3 7 0 0 0 0 0 0 +Q1001 1002 1004 1005 1006 "},
        {"PE_SURF at 5018: five fields after the count", [&aPeSurf] { return aPeSurf (1); }, 5018, "1 7 0 0 0 0 0 "},
        {"SILH_SURF at 6500: neither eye nor surface", aSilhSurf, 6500, "7 0 0 0 0 0 0 +T"},
        {"SILH_SURF at 7002: surface, then eye", aSilhSurf, 7002, "7 0 0 0 0 0 0 +T1001 1 2 3 "},
        {"SILH_SURF at 5033: eye, then surface", aSilhSurf, 5033, "7 0 0 0 0 0 0 +T1 2 3 1001 "},
        {"POINT at 5018: no pvec", aPoint, 5018, "7 0 0 0 0 0 "},
        {"POINT at 5021: geometric owner, pvec", aPoint, 5021, "7 0 0 0 0 0 0 1 2 3 "},
        {"POINT at 13006: pvec after previous", aPoint, 13006, "7 0 0 0 0 0 1 2 3 "},
        {"POINTER_LIS_BLOCK at 19004: count, n_entries", aBlock, 19004, "3 7 2 "},
        {"POINTER_LIS_BLOCK at 19002", aBlock, 19002, "3 7 2 1009 1001 1002 0 "},
        {"POINTER_LIS_BLOCK at 19007: the offset", aBlock, 19007, "3 7 2 6 1009 1001 1002 0 "},
        {"REAL_VALUES: no value", [] { return ShellMarkTest_Node (ParaSchemaTest::Make<REAL_VALUES> (7)); }, 13006, "0 7 "},
        {"SHORT_VALUES: -2 and 300",
         [] {
             // A negative and a three-digit value show that the sign is kept and that each number
             // is closed by its own space.
             auto aNode    = ParaSchemaTest::Make<SHORT_VALUES> (7);
             aNode->values = {-2, 300};
             return ShellMarkTest_Node (aNode);
         },
         13006, "2 7 -2 300 "},
        {"SCHEMA_CHAR_VALUES: five characters",
         [] {
             // Characters are written without separators, so the leading 5 is the only thing that
             // tells a reader where the text ends.
             auto aNode    = ParaSchemaTest::Make<SCHEMA_CHAR_VALUES> (7);
             aNode->values = "abcde";
             return ShellMarkTest_Node (aNode);
         },
         30100, "5 7 abcde"},
        {"REAL_LIS_BLOCK",
         [&aPool] {
             // As in POINTER_LIS_BLOCK, the length 2 and n_entries 1 are independent. The
             // reference to the next block stands before the values, and the unused value is
             // written as 0.
             auto aNode       = ParaSchemaTest::Make<REAL_LIS_BLOCK> (7);
             aNode->n_entries = 1;
             aNode->entries   = {0.5, 0.0};
             ParaSchemaTest::Link (aNode->next_block, aPool (1));
             return ShellMarkTest_Node (aNode);
         },
         9003, "2 7 1 1001 0.5 0 "},
        {"PMARK at 7016: five node counts", aPmark, 7016, "7 1001 0 0 1004 9 11 12 13 14 15 TT"},
        {"PMARK at 7000: the layout of 7016", aPmark, 7000, "7 1001 0 0 1004 9 11 12 13 14 15 TT"},
        {"PMARK at 8000: created_by_mark, no id", aPmark, 8000, "7 1001 0 0 1004 9 21 22 23 24 25 26 27 TT"},
        {"PMARK at 8101: id, no created_by_mark", aPmark, 8101, "7 1001 0 0 1004 9 21 22 23 24 25 26 27 T28 "},
        {"PMARK at 8500: the references", aPmark, 8500, "7 1001 0 0 1004 "},
        {"PMARK at 9002: bytes, no use count", aPmark, 9002, "7 1001 0 0 1004 21 22 23 24 25 26 27 T28 "},
        {"PMARK at 9005: ends with n_copy_mod_nodes", aPmark, 9005, "7 1001 0 0 1004 21 22 23 "},
        {"PMARK at 31100", aPmark, 31100, "7 1001 0 0 1004 21 22 23 27 T28 "},
        {"PMARK_ARRAY_INTERNAL: no element", [] { return ShellMarkTest_Node (ParaSchemaTest::Make<PMARK_ARRAY_INTERNAL> (7)); },
         8050, "0 7 "},
        {"PMARK_ARRAY_INTERNAL: three",
         [&aPool] {
             // Starts at pool node 0, so the references are 1000 to 1002 and the count 3 stands
             // before the tag.
             auto aNode = ParaSchemaTest::Make<PMARK_ARRAY_INTERNAL> (7);
             for (int i = 0; i < 3; ++i) {
                 aNode->pmarks.emplace_back (aPool (i));
             }
             return ShellMarkTest_Node (aNode);
         },
         8050, "3 7 1000 1001 1002 "},
        {"PMARK_ARRAY",
         [&aPool] {
             // Here length and size are plain integers and the elements sit behind the reference
             // array, so the record starts with the tag and not with a count.
             auto aNode    = ParaSchemaTest::Make<PMARK_ARRAY> (7);
             aNode->length = 3;
             aNode->size   = 8;
             ParaSchemaTest::Link (aNode->array, aPool (1));
             return ShellMarkTest_Node (aNode);
         },
         8050, "7 3 8 1001 "},
        {"SMARK at 7014: spare",
         [&aPool] {
             // The record is in, an empty reference, fixed, spare. T runs straight into 1002 for
             // want of a space after logical values.
             auto aNode   = ParaSchemaTest::Make<SMARK> (7);
             aNode->fixed = true;
             ParaSchemaTest::Link (aNode->in, aPool (1));
             ParaSchemaTest::Link (aNode->spare, aPool (2));
             return ShellMarkTest_Node (aNode);
         },
         7014, "7 1001 0 T1002 "},
        {"SMARK at 7015: no spare",
         [&aPool] {
             // The spare reference is set and must vanish from the record. The reference in is
             // left empty, hence the two zeros.
             auto aNode   = ParaSchemaTest::Make<SMARK> (7);
             aNode->fixed = true;
             ParaSchemaTest::Link (aNode->spare, aPool (2));
             return ShellMarkTest_Node (aNode);
         },
         7015, "7 0 0 T"},
        {"ROLL_DATA: bulletin_board_on an integer",
         [&aPool] {
             // After the tag come an empty reference, the bulletin board 1001, 0.5 and 0, six
             // logical values of which the third is data_check_on, then bulletin_board_on as 2.
             // Were it written as a logical value, the text would show T and the rest of the
             // record would shift.
             auto aNode               = ParaSchemaTest::Make<ROLL_DATA> (7);
             aNode->linear_prec       = 0.5;
             aNode->data_check_on     = true;
             aNode->bulletin_board_on = 2;
             aNode->continuity_check  = 5;
             ParaSchemaTest::Link (aNode->bulletin_board, aPool (1));
             return ShellMarkTest_Node (aNode);
         },
         8050, "7 0 1001 0.5 0 FFTFFF2 0 0 5 "},
        {"SESSION_DATA at 7016: 22 fields", aSession, 7016, "7 1001 1002 0.5 0.25 T3 F4 F5 0 0 FFFF0 0 0 6 FT"},
        {"SESSION_DATA at 7500: attrib_def", aSession, 7500, "7 1001 "},
        {"SESSION_DATA at 8000: roll_forward fourth", aSession, 8000, "7 1001 TFT3 5 6 "},
        {"PSM_MESH at 26104: adjacency, two combs", aMesh, 26104, "2 7 2 1002 1003 1004 3 1005 1006 1007 1008 "},
        {"PSM_MESH at 26105: the owner after precision", aMesh, 26105, "2 7 2 1001 1002 1003 1004 3 1005 1006 1007 1008 "},
        {"PSM_MESH at 28002: no adjacency", aMesh, 28002, "2 7 2 1001 1002 1003 1004 3 1005 1007 1008 "},
        {"PSM_MESH at 27000: the count alone", aMesh, 27000, "2 7 2 1001 1002 1003 1004 3 1005 "},
        {"PSM_MESH at 26103: no count", aMesh, 26103, "7 2 1002 1003 1004 3 1005 1006 "},
        {"SCHEMA_DATA",
         [&aPool] {
             // A single reference makes up the whole node, so the record is the tag and 1001.
             auto aNode = ParaSchemaTest::Make<SCHEMA_DATA> (7);
             ParaSchemaTest::Link (aNode->node_map, aPool (1));
             return ShellMarkTest_Node (aNode);
         },
         30100, "7 1001 "},
        {"PLANE_FORM",
         [] {
             // Six reals follow the tag, position first and normal second; the form has neither
             // sense nor x axis.
             auto aNode    = ParaSchemaTest::Make<PLANE_FORM> (7);
             aNode->pvec   = {1.0, 2.0, 3.0};
             aNode->normal = {0.0, 1.0, 0.0};
             return ShellMarkTest_Node (aNode);
         },
         6020, "7 1 2 3 0 1 0 "},
    };
    for (const Case& aCase : aCases) {
        // Keeps the built node alive for the text comparison and both trips.
        const ShellMarkTest_Node aNode = aCase.Build();
        const std::string        aText = ParaSchemaTest::Text (aNode, aCase.Version);
        EXPECT_EQ (aCase.Text, aText) << aCase.What;
        // The row has no type column: the node's class name finds its type entry. Where no reader
        // exists at the version, the exact text remains the only check.
        if (ParaSchemaTest::FindType (aNode->DynamicType()->Name())->Create (aCase.Version, false)) {
            // The literal covers the text form alone. The trip writes and reads the node in text
            // and in binary, and here it only has to give a node back.
            for (const bool isText : {true, false}) {
                EXPECT_FALSE (ParaSchemaTest::Trip (aNode, aCase.Version, isText).IsNull()) << aCase.What << " " << isText;
            }
        }
    }
}

// Reading at a version: a count whose array the layout lacks is read and
// dropped, fields the layout lacks keep their defaults, and an array read
// into a node that held more keeps the record's count, releasing the rest.
TEST (ParaSchema_ShellMarkTest, ReadsAtTheirVersion)
{
    // Record is typed by hand and not produced by the writer, so an error shared by writer and
    // reader can't hide here.
    struct Case
    {
        const char*                         What;
        std::string                         Record;
        int                                 Version;
        const char*                         Type;
        // Looks at a node through the base class and casts it down without a check, so Type in the
        // same row has to name the class that the lambda casts to.
        std::function<bool (const ParaBase_Entity&)> Check;
    };
    // In "2 7 0 0 0 0 0 0 +" the reader must take 2 as the count, 7 as the tag, and then leave
    // internal_geom empty. References are compared through KeyValue, because a record read by
    // itself has no model in which the tags could be resolved.
    const std::vector<Case> aCases = {
        {"PE_CURVE at 4025: the count dropped", "2 7 0 0 0 0 0 0 +", 4025, "PE_CURVE",
         [] (const ParaBase_Entity& e) { return static_cast<const PE_CURVE&> (e).internal_geom.empty(); }},
        {"PE_SURF at 4015: the count dropped", "3 7 0 0 0 0 0 0 +Q", 4015, "PE_SURF",
         [] (const ParaBase_Entity& e) { return static_cast<const PE_SURF&> (e).internal_geom.empty() && static_cast<const PE_SURF&> (e).type == 'Q'; }},
        {"PSM_MESH at 27000: the count dropped", "2 7 2 1001 1002 1003 1004 3 1005 ", 27000, "PSM_MESH",
         [] (const ParaBase_Entity& e) { return static_cast<const PSM_MESH&> (e).combs.empty() && static_cast<const PSM_MESH&> (e).normal_type == 3; }},
        {"POINTER_LIS_BLOCK at 19004: n_entries alone", "3 7 2 ", 19004, "POINTER_LIS_BLOCK",
         [] (const ParaBase_Entity& e) { return static_cast<const POINTER_LIS_BLOCK&> (e).entries.empty() && static_cast<const POINTER_LIS_BLOCK&> (e).n_entries == 2; }},
        {"PE_CURVE at 31100: no element", "0 7 0 0 0 0 0 0 +P1001 1002 ", 31100, "PE_CURVE",
         [] (const ParaBase_Entity& e) { return static_cast<const PE_CURVE&> (e).internal_geom.empty() && static_cast<const PE_CURVE&> (e).tf.KeyValue() == 1002; }},
        {"PLANE at 2000: x_axis stays zero", "7 0 0 0 0 0 0 +1 2 3 0 0 1 ", 2000, "PLANE",
         [] (const ParaBase_Entity& e) { const PLANE& p = static_cast<const PLANE&> (e); return p.x_axis.X == 0.0 && p.x_axis.Z == 0.0 && p.normal.Z == 1.0 && p.sense == '+'; }},
        {"PMARK at 8500: the references alone", "7 1001 0 0 1004 ", 8500, "PMARK",
         [] (const ParaBase_Entity& e) { const PMARK& p = static_cast<const PMARK&> (e); return p.mark_use_count == 0 && p.id == 0 && p.prev_sibling.KeyValue() == 1004; }},
        {"ROLL_DATA: bulletin_board_on read as an integer", "7 0 1001 0.5 0 FFTFFF2 0 0 5 ", 8050, "ROLL_DATA",
         [] (const ParaBase_Entity& e) { const ROLL_DATA& r = static_cast<const ROLL_DATA&> (e); return r.bulletin_board_on == 2 && r.continuity_check == 5 && r.data_check_on; }},
        {"SCHEMA_CHAR_VALUES: five characters", "5 7 abcde", 30100, "SCHEMA_CHAR_VALUES",
         [] (const ParaBase_Entity& e) { const ParaBase_String& v = static_cast<const SCHEMA_CHAR_VALUES&> (e).values; return std::string (v.data(), v.size()) == "abcde"; }},
        {"SHORT_VALUES: -2 and 300", "2 7 -2 300 ", 6020, "SHORT_VALUES",
         [] (const ParaBase_Entity& e) { const SHORT_VALUES& v = static_cast<const SHORT_VALUES&> (e); return v.values.size() == 2 && v.values[0] == -2 && v.values[1] == 300; }},
    };
    for (const Case& aCase : aCases) {
        // The reader is created without field descriptions, since reading a record needs only its
        // callbacks.
        const ShellMarkTest_Node aRead = ParaSchemaTest::ReadRecord (ParaSchemaTest::FindType (aCase.Type)->Create (aCase.Version, false),
                                                                     aCase.Record, aCase.Version, true);
        // Stops the test on a null node, as the next two checks dereference it.
        ASSERT_FALSE (aRead.IsNull()) << aCase.What;
        // With a leading count, the tag is right only if the count was consumed first; otherwise
        // 2, 3 or 5 would land here.
        EXPECT_EQ (7, aRead->Tag()) << aCase.What;
        EXPECT_TRUE (aCase.Check (*aRead)) << aCase.What;
    }
    // Asking for descriptions with true makes SchemaFields non-null, which the two checks below
    // depend on.
    const boost::intrusive_ptr<ParaBase_RMDriver> aRoll = ROLL_DATADriver::Create (8050, true);
    // Index 10 is bulletin_board_on: two references, two reals and six logical values come before
    // it. Its type letter has to agree with the integer that the ROLL_DATA record above holds at
    // this place.
    EXPECT_EQ ('d', (*aRoll->SchemaFields())[10].Type());
    EXPECT_EQ ("bulletin_board_on", std::string ((*aRoll->SchemaFields())[10].Name().c_str()));

    // A PMARK_ARRAY_INTERNAL of five read with a record of two keeps two and
    // lets the other three go.
    opencascade::handle<PMARK_ARRAY_INTERNAL> aHolder = new PMARK_ARRAY_INTERNAL();
    // A second handle on each mark keeps it alive after the array lets go, so its reference count
    // can still be read afterwards.
    std::vector<ShellMarkTest_Node>           aTargets;
    // After this loop each mark has two holders, aTargets and the array of aHolder.
    for (int i = 0; i < 5; ++i) {
        aTargets.push_back (new PMARK());
        aHolder->pmarks.emplace_back (aTargets.back());
    }
    // A complete record: count 2, tag 9, then the keys 11 and 12.
    std::istringstream                    aStream ("2 9 11 12 ");
    std::unique_ptr<ParaBase::DataParser> aParser = ParaSchemaTest::DataParserOf (true, 8050);
    // Paste reads into a node that already exists and holds entities, unlike ReadRecord, which
    // returns a node of its own. Old elements must not survive beyond the new count.
    PMARK_ARRAY_INTERNALDriver::Create (8050, false)->Paste (aStream, *aParser, *aHolder);
    // Stops here if the size is wrong, because the following lines index the array.
    ASSERT_EQ (2u, aHolder->pmarks.size());
    EXPECT_EQ (11, aHolder->pmarks[0].KeyValue());
    EXPECT_EQ (12, aHolder->pmarks[1].KeyValue());
    // Marks 2 to 4 drop from two holders to one, the handle in aTargets. A count of 2 would mean
    // that the shortened array still kept them.
    for (size_t i = 2; i < 5; ++i) {
        EXPECT_EQ (1, aTargets[i]->GetRefCount()) << i;
    }
}

// The drivers' shape: descriptions only when asked for, one per callback,
// every flag set; an empty clone of the same class holds nothing.
TEST (ParaSchema_ShellMarkTest, DriverShape)
{
    // The types of this file, named as in the type table. Each one needs a reader at the upper end
    // of its own window, which the assertions below demand.
    for (const char* aName : {"SHELL", "REGION", "SET_ELEMENT_TAG", "PCURVE", "PE_CURVE", "POLYLINE", "POLYLINE_DATA", "SEGMENT",
                              "SILHOUETTE", "PLANE", "PIPE", "SILH_SURF", "PE_SURF", "PLANE_FORM", "POINT", "POINT_VALUES",
                              "REAL_VALUES", "SHORT_VALUES", "SCHEMA_CHAR_VALUES", "POINTER_LIS_BLOCK", "REAL_LIS_BLOCK", "PMARK",
                              "SMARK", "ROLL_DATA", "PMARK_ARRAY", "PMARK_ARRAY_INTERNAL", "PSM_MESH", "SCHEMA_DATA",
                              "SESSION_DATA"}) {
        const ParaSchemaTest::TypeInfo* aType = ParaSchemaTest::FindType (aName);
        // The pointer is tested first, since FindType's result is dereferenced straight after.
        ASSERT_TRUE (aType && !aType->IsEmpty) << aName;
        // Taken from the type's own table and not fixed for all, because the types stop being
        // readable at different versions.
        const int                                     aVersion = aType->Table->WindowHi;
        const boost::intrusive_ptr<ParaBase_RMDriver> aWith    = aType->Create (aVersion, true);
        // The same version without descriptions, so that the flag is the only difference between
        // the two readers.
        const boost::intrusive_ptr<ParaBase_RMDriver> aWithout = aType->Create (aVersion, false);
        ASSERT_TRUE (aWith && aWithout) << aName;
        EXPECT_EQ (nullptr, aWithout->SchemaFields()) << aName;
        ASSERT_NE (nullptr, aWith->SchemaFields()) << aName;
        // Callbacks and descriptions correspond by position, which is why the field at an index
        // can be named from the descriptions.
        EXPECT_EQ (aWith->FieldReaders().size(), aWith->SchemaFields()->size()) << aName;
        for (const ParaBase_SchemaField& aField : *aWith->SchemaFields()) {
            EXPECT_TRUE (aField.Transmit()) << aName;
        }
        // The clone shares the class but none of the state of aWith: no callbacks, no descriptions
        // and no variable length, even where aWith itself has an element count.
        const boost::intrusive_ptr<ParaBase_RMDriver> aClone = aWith->EmptyClone();
        EXPECT_EQ (aWith->DynamicType(), aClone->DynamicType()) << aName;
        EXPECT_TRUE (aClone->FieldReaders().empty()) << aName;
        EXPECT_EQ (nullptr, aClone->SchemaFields()) << aName;
        EXPECT_FALSE (aClone->IsVariableLength()) << aName;
        // Even a clone without fields must be able to make a node of the right class, as that
        // depends on the driver's class and not on its layout.
        EXPECT_EQ (aType->New()->DynamicType(), aClone->NewEmpty()->DynamicType()) << aName;
        EXPECT_STREQ (aName, aWith->TypeName());
        // Nothing but the two reshaped types declares a layout of its own.
        if (std::string (aName) != "REGION" && std::string (aName) != "POINTER_LIS_BLOCK") {
            // Writer targets spread over several majors. At each of them these types must report
            // the base schema's layout; REGION and POINTER_LIS_BLOCK are left out because
            // EmbeddedSteps expects the opposite for them from 20001 and 19003.
            for (const int aTarget : {13006, 20000, 26104, 30100, 31001}) {
                EXPECT_TRUE ((*aType->WMDriver)->MatchBaseSchema (aTarget)) << aName << " " << aTarget;
            }
        }
    }
    // The element count before the tag wherever the reader expects it.
    EXPECT_TRUE (PE_CURVEDriver::Create (4015, false)->IsVariableLength());
    // The layout of 5018 has no elements, but its record still opens with the count, as in "1 7 0
    // 0 0 0 0 ". A reader that took this type for fixed length would read the count as the tag.
    EXPECT_TRUE (PE_SURFDriver::Create (5018, false)->IsVariableLength());
    // The pair 26103 and 27000 shows that the flag belongs to the version and not to the type: the
    // earlier record starts with the tag, the later with a count, though neither holds the combs.
    EXPECT_FALSE (PSM_MESHDriver::Create (26103, false)->IsVariableLength());
    EXPECT_TRUE (PSM_MESHDriver::Create (27000, false)->IsVariableLength());
    EXPECT_TRUE (POINTER_LIS_BLOCKDriver::Create (19004, false)->IsVariableLength());
    // The member n_pvecs is a plain field, so it does not make the record one of variable length.
    EXPECT_FALSE (POLYLINE_DATADriver::Create (20000, false)->IsVariableLength());
}

// REGION and POINTER_LIS_BLOCK declare their newer layouts against the base
// schema; the declarations give the records written at the writer targets.
TEST (ParaSchema_ShellMarkTest, EmbeddedSteps)
{
    // IsBase and NbSteps go together: a version that matches the base schema yields no steps, and
    // one that doesn't yields the full declaration.
    struct Case
    {
        const char* Type;
        int         Version;
        bool        IsBase;
        size_t      NbSteps;
    };
    // The first two rows of each type lie on either side of the change: REGION between 20000 and
    // 20001, POINTER_LIS_BLOCK between 19002 and 19003. The number of steps then stays the same at
    // the later versions.
    for (const Case& aCase : std::vector<Case> {{"REGION", 20000, true, 0}, {"REGION", 20001, false, 8}, {"REGION", 25000, false, 8},
                                                {"REGION", 31001, false, 8}, {"POINTER_LIS_BLOCK", 19002, true, 0},
                                                {"POINTER_LIS_BLOCK", 19003, false, 4}, {"POINTER_LIS_BLOCK", 19007, false, 4},
                                                {"POINTER_LIS_BLOCK", 30100, false, 4}}) {
        const ParaSchemaTest::TypeInfo* aType = ParaSchemaTest::FindType (aCase.Type);
        EXPECT_EQ (aCase.IsBase, (*aType->WMDriver)->MatchBaseSchema (aCase.Version)) << aCase.Type << " " << aCase.Version;
        // Declared inside the loop, so the size below counts only the steps of this one call.
        ParaBase_SchemaFieldDiffList aDiffs;
        (*aType->WMDriver)->SchemaFields (aCase.Version, aDiffs);
        EXPECT_EQ (aCase.NbSteps, aDiffs.size()) << aCase.Type << " " << aCase.Version;
    }
    ParaBase_SchemaFieldDiffList aRegionList;
    REGIONWMDriver::Instance()->SchemaFields (25000, aRegionList);
    // Copied into a vector for access by index; the list itself is still needed for Declared
    // below.
    const std::vector<ParaBase_SchemaFieldDiff> aRegion (aRegionList.begin(), aRegionList.end());
    // Seven steps for the seven fields of the base layout and one for the added owner. The
    // assertion guards the access to index 7.
    ASSERT_EQ (8u, aRegion.size());
    EXPECT_EQ ('A', aRegion[7].Kind);
    // Built from pointer and length, so the comparison doesn't depend on a terminating NUL after
    // the name.
    EXPECT_EQ ("owner", std::string (aRegion[7].Name, aRegion[7].NameLength));
    EXPECT_EQ (12, aRegion[7].PointerClass);
    // The strongest check of the steps: applied to the layout of 13006, they must give exactly the
    // layout that the reader of 25000 uses. A declaration that disagreed with the reader would
    // describe records other than those written.
    EXPECT_EQ (ParaSchemaTest::LayoutOf (REGIONDriver::Create (25000, true)),
               ParaSchemaTest::Declared (ParaSchemaTest::LayoutOf (REGIONDriver::Create (13006, true)), aRegionList));
    ParaBase_SchemaFieldDiffList aBlockList;
    // Asks at 19007, the version at which the record test sees the offset between n_entries and
    // next_block.
    POINTER_LIS_BLOCKWMDriver::Instance()->SchemaFields (19007, aBlockList);
    const std::vector<ParaBase_SchemaFieldDiff> aBlock (aBlockList.begin(), aBlockList.end());
    ASSERT_EQ (4u, aBlock.size());
    // Braces make a string of the four characters. "CICC" lines up with the fields of the new
    // layout: n_entries kept, index_map_offset inserted, next_block and entries kept.
    const std::string aKinds {aBlock[0].Kind, aBlock[1].Kind, aBlock[2].Kind, aBlock[3].Kind};
    EXPECT_EQ ("CICC", aKinds);
    EXPECT_EQ ("index_map_offset", std::string (aBlock[1].Name, aBlock[1].NameLength));
    // The steps come from 19007 and the reader from 31100, so this also requires that the layout
    // has not moved between the two.
    EXPECT_EQ (ParaSchemaTest::LayoutOf (POINTER_LIS_BLOCKDriver::Create (31100, true)),
               ParaSchemaTest::Declared (ParaSchemaTest::LayoutOf (POINTER_LIS_BLOCKDriver::Create (13006, true)), aBlockList));
}

// Types whose record the target's readers could not take back are refused:
// no reader at the target, or no code there.
TEST (ParaSchema_ShellMarkTest, WritesTheTargetCannotRead)
{
    // IsOk is the result expected from writing a whole model, in contrast to the record tests,
    // which write the body of a single node.
    struct Case
    {
        const char* Type;
        // The major of the target. The rows pair it with a version that may be far older, such as
        // 12 with 1400.
        int         Major;
        int         Version; // 0: the major's own
        bool        IsOk;
    };
    // Several types appear with both outcomes, so a rule that refused or accepted a type outright
    // would fail. SMARK is refused at 12's own version and accepted at 7014. POLYLINE passes at 27
    // and 31 but not at 28050, which lies in its gap without a code.
    const std::vector<Case> aCases = {
        {"SEGMENT", 31, 0, false},        {"SEGMENT", 12, 1400, true},        {"SESSION_DATA", 31, 0, false},
        {"SESSION_DATA", 12, 8000, true}, {"SMARK", 12, 0, false},            {"SMARK", 12, 7014, true},
        {"ROLL_DATA", 12, 0, false},      {"PMARK_ARRAY", 12, 0, false},      {"PMARK_ARRAY_INTERNAL", 12, 0, false},
        {"REAL_LIS_BLOCK", 12, 0, false}, {"REAL_LIS_BLOCK", 12, 9003, true}, {"SCHEMA_DATA", 28, 0, false},
        {"SCHEMA_DATA", 30, 0, true},     {"SCHEMA_CHAR_VALUES", 28, 0, false}, {"POLYLINE", 28, 28050, false},
        {"POLYLINE", 27, 0, true},        {"POLYLINE", 31, 0, true},          {"PMARK", 31, 0, true},
        {"PSM_MESH", 26, 0, true},        {"PSM_MESH", 25, 0, false},         {"PE_SURF", 12, 0, true},
        {"SET_ELEMENT_TAG", 31, 0, true}, {"PLANE_FORM", 31, 0, true},
    };
    for (const Case& aCase : aCases) {
        // A node with default values is enough, since the rows differ only in type and target.
        const ShellMarkTest_Node aNode = ParaSchemaTest::FindType (aCase.Type)->New();
        // Starts as the opposite of the expected result, so a Write that never set the flag would
        // fail the check instead of passing by chance.
        bool                     isOk  = !aCase.IsOk;
        ParaTest::Write (ParaSchemaTest::ModelOf (aCase.Major, aCase.Version, {aNode}), ParaBase_Formatter::FileFormat_Text, false, &isOk);
        EXPECT_EQ (aCase.IsOk, isOk) << aCase.Type << " " << aCase.Major << " " << aCase.Version;
    }
}

// A text of the schema of node maps keeps NUL, line ends and backslashes:
// written escaped for its version, read back whole, the file in step.
TEST (ParaSchema_ShellMarkTest, SchemaTextsSurvive)
{
    // The explicit length 3 keeps the NUL and the 'b' after it; a plain literal would end at the
    // NUL and leave just "a". The last text is two backslashes, a digit and a line end, so it
    // already looks like something escaped.
    for (const std::string& aText : {std::string ("a\0b", 3), std::string ("a\nb"), std::string ("a\rb"), std::string ("a\\b"),
                                    std::string ("\\\\9\n")}) {
        // Both forms are tried, because a line end or NUL may be harmless in one and break the
        // other.
        for (const ParaBase_Formatter::FileFormat aFormat :
             {ParaBase_Formatter::FileFormat_Text, ParaBase_Formatter::FileFormat_NeutralBinary}) {
            opencascade::handle<SCHEMA_CHAR_VALUES> aChars = new SCHEMA_CHAR_VALUES();
            // Passing the size matters for the same reason as above: the text may contain a NUL.
            aChars->values.assign (aText.data(), aText.size());
            // A second node written after the first. If the reader took too many or too few
            // characters for the first text, this one would start at the wrong place and not come
            // back as "end".
            opencascade::handle<SCHEMA_CHAR_VALUES> aLast = new SCHEMA_CHAR_VALUES();
            aLast->values = "end";
            ParaBase::Parser aParser;
            // Version 30100 is one at which SCHEMA_CHAR_VALUES has a code and a reader. The
            // assertion protects the model access below.
            ASSERT_TRUE (ParaTest::Parse (aParser, ParaTest::Write (ParaSchemaTest::ModelOf (31, 30100, {aChars, aLast}), aFormat)));
            // The nodes are found by tags 1 and 2, following their order in the list given to
            // ModelOf.
            const ParaBase_String& aRead = static_cast<const SCHEMA_CHAR_VALUES&> (*aParser.Model()->Find (1)).values;
            const ParaBase_String& anEnd = static_cast<const SCHEMA_CHAR_VALUES&> (*aParser.Model()->Find (2)).values;
            EXPECT_EQ (aText, std::string (aRead.data(), aRead.size())) << aFormat;
            EXPECT_EQ ("end", std::string (anEnd.data(), anEnd.size())) << aFormat;
        }
    }
}

// What each node type visits, in order; the others call nothing.
TEST (ParaSchema_ShellMarkTest, VisitOrders)
{
    // Runs one node through the recording visitor and compares the full sequence of events, so a
    // missing, extra or reordered call fails.
    struct Case
    {
        const char*                         Name;
        std::function<ShellMarkTest_Node()> Build;
        // "+NAME#tag" is the entry into a node and "-NAME#tag" the way out of it. Types visited by
        // a single call, such as LIMIT or REAL_VALUES, have no sign.
        std::vector<std::string>            Events;
        // Type names whose entry the visitor answers with a refusal. Their contents are then
        // skipped, but the closing call still comes, as in "+SHELL#1", "-SHELL#1".
        std::vector<std::string>            Refused;
    };
    // Tags 2 to 6 follow the expected visiting order, while the links are made in another order.
    // The region has tag 7 and must not appear in the events.
    auto aShell = [] {
        auto aNode = ParaSchemaTest::Make<SHELL> (1);
        auto aFace = ParaSchemaTest::Make<FACE> (3);
        // Face 4 is reached only through the next reference of face 3. Face 3 is also the front
        // face of the shell, and yet it may be visited only once.
        ParaSchemaTest::Link (aFace->next, ParaSchemaTest::Make<FACE> (4));
        ParaSchemaTest::Link (aNode->vertex, ParaSchemaTest::Make<VERTEX> (2));
        ParaSchemaTest::Link (aNode->face, aFace);
        ParaSchemaTest::Link (aNode->front_face, aFace);
        ParaSchemaTest::Link (aNode->edge, ParaSchemaTest::Make<EDGE> (5));
        ParaSchemaTest::Link (aNode->attributes_features, ParaSchemaTest::Make<ATTRIBUTE> (6));
        ParaSchemaTest::Link (aNode->region, ParaSchemaTest::Make<REGION> (7));
        return ShellMarkTest_Node (aNode);
    };
    // Empty references produce no event at all, so the builders set just what a row is about. The
    // leading events tell which node called, and the tags tell which target was reached.
    const std::vector<Case> aCases = {
        {"SHELL: vertex, attributes, faces, edges; not region", aShell,
         {"+SHELL#1", "+VERTEX#2", "-VERTEX#2", "+ATTRIBUTE#6", "-ATTRIBUTE#6", "+FACE#3", "-FACE#3", "+FACE#4", "-FACE#4", "+EDGE#5",
          "-EDGE#5", "-SHELL#1"},
         {}},
        {"SHELL refused", aShell, {"+SHELL#1", "-SHELL#1"}, {"SHELL"}},
        {"REGION: attributes, then the shells",
         [] {
             // SHELL is refused here, yet both shells of the chain appear: refusing one skips its
             // contents but not its successor. The linked body 5 stays unvisited, as a region
             // leads down to its shells and not up to its owner.
             auto aNode  = ParaSchemaTest::Make<REGION> (1);
             auto aShell = ParaSchemaTest::Make<SHELL> (2);
             ParaSchemaTest::Link (aShell->next, ParaSchemaTest::Make<SHELL> (3));
             ParaSchemaTest::Link (aNode->shell, aShell);
             ParaSchemaTest::Link (aNode->attributes_features, ParaSchemaTest::Make<ATTRIBUTE> (4));
             ParaSchemaTest::Link (aNode->body, ParaSchemaTest::Make<BODY> (5));
             return ShellMarkTest_Node (aNode);
         },
         {"+REGION#1", "+ATTRIBUTE#4", "-ATTRIBUTE#4", "+SHELL#2", "-SHELL#2", "+SHELL#3", "-SHELL#3", "-REGION#1"},
         {"SHELL"}},
        {"PCURVE: owners, surface, bspline",
         [] {
             // The bspline is linked before the surface and visited after it, so the order can't
             // come from the order of linking.
             auto aNode = ParaSchemaTest::Make<PCURVE> (1);
             ParaSchemaTest::Link (aNode->geometric_owner, ParaSchemaTest::Make<GEOMETRIC_OWNER> (2));
             ParaSchemaTest::Link (aNode->bspline, ParaSchemaTest::Make<BSPLINE_CURVE> (4));
             ParaSchemaTest::Link (aNode->surface, ParaSchemaTest::Make<PLANE> (3));
             return ShellMarkTest_Node (aNode);
         },
         {"+PCURVE#1", "+GEOMETRIC_OWNER#2", "-GEOMETRIC_OWNER#2", "+PLANE#3", "-PLANE#3", "+BSPLINE_CURVE#4", "-BSPLINE_CURVE#4", "-PCURVE#1"},
         {}},
        {"PE_CURVE: data, tf, approx, then each internal node",
         [] {
             auto aNode = ParaSchemaTest::Make<PE_CURVE> (1);
             ParaSchemaTest::Link (aNode->data, ParaSchemaTest::Make<REAL_VALUES> (2));
             ParaSchemaTest::Link (aNode->tf, ParaSchemaTest::Make<TRANSFORM> (3));
             ParaSchemaTest::Link (aNode->approx, ParaSchemaTest::Make<POINT_VALUES> (4));
             aNode->internal_geom.emplace_back (ParaSchemaTest::Make<LINE> (5));
             // An empty element between two lines has to be passed over without an event and
             // without ending the loop over the array.
             aNode->internal_geom.emplace_back();
             aNode->internal_geom.emplace_back (ParaSchemaTest::Make<LINE> (6));
             return ShellMarkTest_Node (aNode);
         },
         {"+PE_CURVE#1", "REAL_VALUES#2", "TRANSFORM#3", "POINT_VALUES#4", "+LINE#5", "-LINE#5", "+LINE#6", "-LINE#6", "-PE_CURVE#1"},
         {}},
        {"PE_SURF: data, tf, approx, internal nodes",
         [] {
             // The data and approx references are left empty, so the events go from the transform
             // straight to the internal plane.
             auto aNode = ParaSchemaTest::Make<PE_SURF> (1);
             ParaSchemaTest::Link (aNode->tf, ParaSchemaTest::Make<TRANSFORM> (3));
             aNode->internal_geom.emplace_back (ParaSchemaTest::Make<PLANE> (5));
             return ShellMarkTest_Node (aNode);
         },
         {"+PE_SURF#1", "TRANSFORM#3", "+PLANE#5", "-PLANE#5", "-PE_SURF#1"},
         {}},
        {"SILHOUETTE: surface, start, end",
         [] {
             // Linked from last to first; the visit must still run surface, start, end.
             auto aNode = ParaSchemaTest::Make<SILHOUETTE> (1);
             ParaSchemaTest::Link (aNode->end, ParaSchemaTest::Make<LIMIT> (4));
             ParaSchemaTest::Link (aNode->start, ParaSchemaTest::Make<LIMIT> (3));
             ParaSchemaTest::Link (aNode->surface, ParaSchemaTest::Make<PLANE> (2));
             return ShellMarkTest_Node (aNode);
         },
         {"+SILHOUETTE#1", "+PLANE#2", "-PLANE#2", "LIMIT#3", "LIMIT#4", "-SILHOUETTE#1"},
         {}},
        {"SILHOUETTE refused", [] { auto aNode = ParaSchemaTest::Make<SILHOUETTE> (1); ParaSchemaTest::Link (aNode->surface, ParaSchemaTest::Make<PLANE> (2)); return ShellMarkTest_Node (aNode); },
         {"+SILHOUETTE#1", "-SILHOUETTE#1"},
         {"SILHOUETTE"}},
        {"PIPE: the spine",
         [] {
             // Only the spine is linked, and it is entered and left like any other curve.
             auto aNode = ParaSchemaTest::Make<PIPE> (1);
             ParaSchemaTest::Link (aNode->spine, ParaSchemaTest::Make<LINE> (2));
             return ShellMarkTest_Node (aNode);
         },
         {"+PIPE#1", "+LINE#2", "-LINE#2", "-PIPE#1"},
         {}},
        {"SILH_SURF: the surface",
         [] {
             // The surface lies between the opening and closing calls of its parent, which shows
             // that the visit nests.
             auto aNode = ParaSchemaTest::Make<SILH_SURF> (1);
             ParaSchemaTest::Link (aNode->surface, ParaSchemaTest::Make<PLANE> (2));
             return ShellMarkTest_Node (aNode);
         },
         {"+SILH_SURF#1", "+PLANE#2", "-PLANE#2", "-SILH_SURF#1"},
         {}},
        {"POINTER_LIS_BLOCK: entries, not the next block",
         [] {
             // The second entry is empty and skipped, and the third is still reached. Block 4
             // hangs on next_block and must leave no event.
             auto aNode = ParaSchemaTest::Make<POINTER_LIS_BLOCK> (1);
             aNode->entries.emplace_back (ParaSchemaTest::Make<BODY> (2));
             aNode->entries.emplace_back();
             aNode->entries.emplace_back (ParaSchemaTest::Make<POINT> (3));
             ParaSchemaTest::Link (aNode->next_block, ParaSchemaTest::Make<POINTER_LIS_BLOCK> (4));
             return ShellMarkTest_Node (aNode);
         },
         {"+POINTER_LIS_BLOCK#1", "+BODY#2", "-BODY#2", "POINT#3", "-POINTER_LIS_BLOCK#1"},
         {}},
        {"value nodes", [] { return ShellMarkTest_Node (ParaSchemaTest::Make<SHORT_VALUES> (1)); }, {"SHORT_VALUES#1"}, {}},
        {"points", [] { return ShellMarkTest_Node (ParaSchemaTest::Make<POINT_VALUES> (1)); }, {"POINT_VALUES#1"}, {}},
    };
    for (const Case& aCase : aCases) {
        const ShellMarkTest_Node         aRoot = aCase.Build();
        ParaSchemaTest::RecordingVisitor aVisitor;
        // Set before Accept, because the visitor consults the names during the visit.
        aVisitor.Refused = aCase.Refused;
        aRoot->Accept (aVisitor);
        EXPECT_EQ (aCase.Events, aVisitor.Events) << aCase.Name;
        aRoot->ClearReferences();
    }
    // Supplies targets for the sample nodes below, which must stay silent although they are
    // filled.
    ParaSchemaTest::Pool aPool;
    for (const char* aName : {"SET_ELEMENT_TAG", "POLYLINE", "POLYLINE_DATA", "SEGMENT", "PLANE_FORM", "SCHEMA_CHAR_VALUES",
                              "REAL_LIS_BLOCK", "PMARK", "PMARK_ARRAY", "PMARK_ARRAY_INTERNAL", "ROLL_DATA", "SMARK", "PSM_MESH",
                              "SCHEMA_DATA", "SESSION_DATA"}) {
        const ShellMarkTest_Node         aNode = ParaSchemaTest::Sample (*ParaSchemaTest::FindType (aName), aPool);
        ParaSchemaTest::RecordingVisitor aVisitor;
        aNode->Accept (aVisitor);
        // These types are not passed to the visitor at all, not even by a call for the node
        // itself.
        EXPECT_TRUE (aVisitor.Events.empty()) << aName;
    }
}

// Copies share what the source shares; resolution tries every reference;
// clearing twice is clearing once; curve parameters are kept.
TEST (ParaSchema_ShellMarkTest, CopyResolveAndClear)
{
    // A SHELL whose face and front face are one FACE clones to one FACE.
    opencascade::handle<SHELL> aShell = ParaSchemaTest::Make<SHELL> (5);
    // One handle to the face, linked twice below, which gives the clone a shared target to
    // preserve.
    const ShellMarkTest_Node   aFace  = ParaSchemaTest::Make<FACE> (6);
    ParaSchemaTest::Link (aShell->face, aFace);
    ParaSchemaTest::Link (aShell->front_face, aFace);
    aShell->node_id = 17;
    // DownCast gives a null handle if the clone has another class, and the assertion below would
    // catch that.
    const opencascade::handle<SHELL> aClone = opencascade::handle<SHELL>::DownCast (aShell->Clone());
    ASSERT_FALSE (aClone.IsNull());
    // The tag is the node's place in a model and is not copied, while node_id is ordinary data and
    // keeps its 17.
    EXPECT_EQ (0, aClone->Tag());
    EXPECT_EQ (17, aClone->node_id);
    ASSERT_TRUE (aClone->face.HasEntity());
    // The face itself was cloned too. Together with the next line this rules out both a clone that
    // still points into the source and one with two separate faces.
    EXPECT_NE (aFace, aClone->face.Entity());
    EXPECT_EQ (aClone->face.Entity(), aClone->front_face.Entity());
    aClone->ClearReferences();

    // One unknown tag: false, that reference empty, the others resolved.
    ParaBase_Model           aModel (31);
    // Two nodes bound under tags 1 and 2; other keys used below are unknown to the model.
    const ShellMarkTest_Node aBody = ParaSchemaTest::Make<BODY> (1);
    const ShellMarkTest_Node aPart = ParaSchemaTest::Make<SHELL> (2);
    aModel.Bind (1, aBody);
    aModel.Bind (2, aPart);
    // The baseline for the last check of this section, taken after binding and before a reference
    // is resolved to the shell. The region, the mesh and the session will each add one holder.
    const int aPartHolders = aPart->GetRefCount();
    opencascade::handle<REGION> aRegion = new REGION();
    // SetKey only notes the tag. No entity is attached until ResolveReferences looks the key up in
    // a model.
    aRegion->body.SetKey (1);
    // No node is bound under 99, so this is the one reference of the region that fails.
    aRegion->previous.SetKey (99);
    aRegion->shell.SetKey (2);
    aRegion->owner.SetKey (1);
    // The result reports the failure, but the lookup doesn't stop at it: body, shell and owner are
    // all resolved in the checks that follow.
    EXPECT_FALSE (aRegion->ResolveReferences (aModel));
    EXPECT_EQ (aBody, aRegion->body.Entity());
    EXPECT_EQ (aPart, aRegion->shell.Entity());
    EXPECT_EQ (aBody, aRegion->owner.Entity());
    EXPECT_FALSE (aRegion->previous.HasEntity());
    opencascade::handle<PSM_MESH> aMesh = new PSM_MESH();
    aMesh->owner.SetKey (1);
    // Covers the same rule inside an array: the first element resolves although the second has an
    // unknown key and makes the call return false.
    aMesh->combs.resize (2);
    aMesh->combs[0].SetKey (2);
    aMesh->combs[1].SetKey (50);
    EXPECT_FALSE (aMesh->ResolveReferences (aModel));
    EXPECT_EQ (aBody, aMesh->owner.Entity());
    EXPECT_EQ (aPart, aMesh->combs[0].Entity());
    opencascade::handle<SESSION_DATA> aSession = new SESSION_DATA();
    // The other references of the session are left empty and the result is still true, so an empty
    // reference doesn't count as a failed lookup.
    aSession->attrib_def.SetKey (2);
    EXPECT_TRUE (aSession->ResolveReferences (aModel));
    EXPECT_EQ (aPart, aSession->attrib_def.Entity());

    // Clearing twice leaves the node as the first time.
    aRegion->ClearReferences();
    aRegion->ClearReferences();
    EXPECT_FALSE (aRegion->body.HasEntity() || aRegion->shell.HasEntity() || aRegion->owner.HasEntity());
    // Clearing removes the key as well as the entity, so the old tag is not left behind.
    EXPECT_EQ (0, aRegion->owner.KeyValue());
    aMesh->ClearReferences();
    EXPECT_FALSE (aMesh->owner.HasEntity());
    // The array keeps its two slots; clearing empties the elements and does not shorten it.
    ASSERT_EQ (2u, aMesh->combs.size());
    EXPECT_FALSE (aMesh->combs[0].HasEntity());
    aSession->ClearReferences();
    EXPECT_FALSE (aSession->attrib_def.HasEntity());
    // The shell is back at its baseline, so the region, the mesh and the session each gave up the
    // holder they had gained.
    EXPECT_EQ (aPartHolders, aPart->GetRefCount());

    // Arrays copy to the source's length, shared elements once.
    opencascade::handle<PMARK_ARRAY_INTERNAL> anArray = new PMARK_ARRAY_INTERNAL();
    // One mark put into two slots, followed by an empty third.
    const ShellMarkTest_Node                  aMark   = new PMARK();
    anArray->pmarks.emplace_back (aMark);
    anArray->pmarks.emplace_back (aMark);
    anArray->pmarks.emplace_back();
    // The map remembers which copy belongs to which source node, so the second slot finds the copy
    // made for the first. The queue takes up newly made copies.
    ParaBase_CloneMap        aClones;
    ParaBase_CloneList       aQueue;
    const ShellMarkTest_Node aCopy = anArray->NewEmpty();
    // Called directly and not through Clone, so that the map and the queue can be supplied and
    // inspected.
    aCopy->CopyFrom (*anArray, aClones, aQueue);
    const PMARK_ARRAY_INTERNAL& anArrayCopy = static_cast<const PMARK_ARRAY_INTERNAL&> (*aCopy);
    // Guards the indexing below and shows that the empty slot is part of the copied length.
    ASSERT_EQ (3u, anArrayCopy.pmarks.size());
    EXPECT_EQ (anArrayCopy.pmarks[0].Entity(), anArrayCopy.pmarks[1].Entity());
    EXPECT_NE (aMark, anArrayCopy.pmarks[0].Entity());
    EXPECT_FALSE (anArrayCopy.pmarks[2].HasEntity());
    // One entry for two slots: the shared mark was queued once, when its copy was made.
    EXPECT_EQ (1u, aQueue.size());

    // Curves of these types keep the parameter.
    const opencascade::handle<Curve> aCurves[] = {new PCURVE(), new PE_CURVE(), new POLYLINE(), new SILHOUETTE()};
    // The scales include 1, a large and a small one. A curve whose parameter followed the model's
    // scale would return something other than 1 for the latter two.
    for (const double aScale : {1.0, 1000.0, 0.001}) {
        for (const opencascade::handle<Curve>& aCurve : aCurves) {
            EXPECT_EQ (1.0, aCurve->ParamScale (aScale)) << aCurve->DynamicType()->Name();
            // The two conversions must each leave 2.5 unchanged. Testing them separately matters,
            // as two opposite errors would cancel in a round trip.
            EXPECT_EQ (2.5, aCurve->ConvertedParameter (2.5, aScale)) << aCurve->DynamicType()->Name();
            EXPECT_EQ (2.5, aCurve->OriginalParameter (2.5, aScale)) << aCurve->DynamicType()->Name();
        }
    }
    // New nodes are all zero: a plane's sense is NUL, not '+'.
    const opencascade::handle<PLANE> aPlane = new PLANE();
    EXPECT_EQ ('\0', aPlane->sense);
    EXPECT_EQ (0, aPlane->Tag());
    EXPECT_TRUE (PE_SURF().internal_geom.empty());
}

// The real box file (schema 30000): its regions, shells, planes, points,
// colour values and attribute block, as the records of the file hold them.
TEST (ParaSchema_ShellMarkTest, RealFileRecords)
{
    const std::string aPath = ParaTest::RealFilePath();
    VELTO_REQUIRE_DATA (aPath);
    ParaBase::Parser aParser;
    // A failed parse ends the test here, before the model is dereferenced.
    ASSERT_TRUE (ParaTest::Parse (aParser, ParaTest::ReadFile (aPath)));
    const ParaBase_Model& aModel = *aParser.Model();
    // Turns an empty reference into 0, the way the file itself writes one, so expected values can
    // be copied from the records.
    auto aTagOf = [] (const ParaBase_EntityRef& theRef) { return theRef.Entity().IsNull() ? 0 : theRef.Entity()->Tag(); };
    // Returns a null handle both for an unknown tag and for a node of another class. The name has
    // to match exactly, so an instance of a derived class is rejected as well.
    auto aFind  = [&aModel] (int theTag, const char* theType) {
        const ShellMarkTest_Node aNode = aModel.Find (theTag);
        return !aNode.IsNull() && std::string (aNode->DynamicType()->Name()) == theType ? aNode : ShellMarkTest_Node();
    };

    // "19 2 2 0 1 3 0 4 S0" and "19 3 3 0 1 0 2 5 V0": two regions of body 1
    // in a chain, the solid one on shell 4, the void one on shell 5; the
    // owner field (from 25000) is there and empty.
    struct RegionCase
    {
        // Tags as they stand in the file, with 0 for none.
        int  Tag, Next, Previous, Shell;
        char Type;
    };
    // In "19 2 2 0 1 3 0 4 S0" the 19 is the type code, followed by tag 2, node_id 2, no
    // attributes, body 1, next 3, previous 0, shell 4, type 'S' and owner 0.
    for (const RegionCase& aCase : std::vector<RegionCase> {{2, 3, 0, 4, 'S'}, {3, 0, 2, 5, 'V'}}) {
        const opencascade::handle<REGION> aRegion = opencascade::handle<REGION>::DownCast (aFind (aCase.Tag, "REGION"));
        ASSERT_FALSE (aRegion.IsNull()) << aCase.Tag;
        EXPECT_EQ (aCase.Tag, aRegion->node_id);
        EXPECT_EQ (1, aTagOf (aRegion->body));
        EXPECT_EQ (aCase.Next, aTagOf (aRegion->next));
        EXPECT_EQ (aCase.Previous, aTagOf (aRegion->previous));
        EXPECT_EQ (aCase.Shell, aTagOf (aRegion->shell));
        EXPECT_EQ (aCase.Type, aRegion->type);
        EXPECT_EQ (0, aTagOf (aRegion->owner));
    }
    // "13 4 4 0 1 0 22 0 0 2 0": the solid's shell starts its face chain at
    // 22; "13 5 5 0 0 0 0 0 0 3 22": the void's shell has no face of its own
    // and sees face 22 from the front.
    struct ShellCase
    {
        // FrontFace is filled only for the shell seen from the other side; for both shells edge
        // and vertex are expected to be empty.
        int Tag, Body, Face, Region, FrontFace;
    };
    // "13 4 4 0 1 0 22 0 0 2 0" gives code 13, tag 4, node_id 4, no attributes, body 1, no next,
    // face 22, no edge, no vertex, region 2 and no front face.
    for (const ShellCase& aCase : std::vector<ShellCase> {{4, 1, 22, 2, 0}, {5, 0, 0, 3, 22}}) {
        const opencascade::handle<SHELL> aShell = opencascade::handle<SHELL>::DownCast (aFind (aCase.Tag, "SHELL"));
        ASSERT_FALSE (aShell.IsNull()) << aCase.Tag;
        EXPECT_EQ (aCase.Tag, aShell->node_id);
        EXPECT_EQ (aCase.Body, aTagOf (aShell->body));
        EXPECT_EQ (aCase.Face, aTagOf (aShell->face));
        EXPECT_EQ (0, aTagOf (aShell->edge));
        EXPECT_EQ (0, aTagOf (aShell->vertex));
        EXPECT_EQ (aCase.Region, aTagOf (aShell->region));
        EXPECT_EQ (aCase.FrontFace, aTagOf (aShell->front_face));
        EXPECT_EQ (0, aTagOf (aShell->surface)); // no such field from 5033
    }
    // The six planes 34-39 of faces 22-27, chained by next and previous:
    // "50 34 34 0 22 35 0 0 +0 0 0 0 0 -1 0 1 0" is the bottom (normal -z),
    // "50 35 35 0 23 36 34 0 +0 0 0.02 0 0 1 1 0 0" the top at z 0.02, and
    // "50 39 39 0 27 0 38 0 +0.04 0 0 1 0 0 0 1 0" the side at x 0.04.
    for (int aTag = 34; aTag <= 39; ++aTag) {
        const opencascade::handle<PLANE> aPlane = opencascade::handle<PLANE>::DownCast (aFind (aTag, "PLANE"));
        ASSERT_FALSE (aPlane.IsNull()) << aTag;
        // Faces and planes run in step with a distance of 12, so plane 34 belongs to face 22 and
        // plane 39 to face 27.
        EXPECT_EQ (aTag - 12, aTagOf (aPlane->owner));
        // The chain ends at plane 39 and, in the line after, begins at 34; between them the
        // neighbours are the adjacent tags.
        EXPECT_EQ (aTag == 39 ? 0 : aTag + 1, aTagOf (aPlane->next));
        EXPECT_EQ (aTag == 34 ? 0 : aTag - 1, aTagOf (aPlane->previous));
        EXPECT_EQ ('+', aPlane->sense);
        EXPECT_EQ (0, aPlane->use_count);
    }
    // The unchecked cast relies on the loop above, which has already asserted that tags 34 to 39
    // are planes.
    const PLANE& aBottom = static_cast<const PLANE&> (*aModel.Find (34));
    // The outer parentheses keep the commas of the braced vector from being taken as separators of
    // macro arguments.
    EXPECT_EQ ((ParaBase::Vector {0.0, 0.0, -1.0}), aBottom.normal);
    EXPECT_EQ ((ParaBase::Vector {0.0, 1.0, 0.0}), aBottom.x_axis);
    const PLANE& aTop = static_cast<const PLANE&> (*aModel.Find (35));
    // Compared exactly and without a tolerance, so the parsed 0.02 must be the same double as the
    // literal.
    EXPECT_EQ ((ParaBase::Vector {0.0, 0.0, 0.02}), aTop.pvec);
    EXPECT_EQ ((ParaBase::Vector {1.0, 0.0, 0.0}), aTop.x_axis);
    const PLANE& aSide = static_cast<const PLANE&> (*aModel.Find (39));
    EXPECT_EQ ((ParaBase::Vector {0.04, 0.0, 0.0}), aSide.pvec);
    EXPECT_EQ ((ParaBase::Vector {1.0, 0.0, 0.0}), aSide.normal);
    // The eight corners 14-21 of vertices 6-13, chained; e.g.
    // "29 16 16 0 8 17 15 0.04 0.03 0".
    const ParaBase::Vector aCorners[] = {{0, 0, 0},       {0, 0.03, 0},       {0.04, 0.03, 0},    {0.04, 0, 0},
                                         {0, 0, 0.02},    {0.04, 0, 0.02},    {0.04, 0.03, 0.02}, {0, 0.03, 0.02}};
    // Tag 16 gives owner 8, next 17, previous 15 and the corner at index 2, which is 0.04, 0.03, 0
    // as in the quoted record.
    for (int aTag = 14; aTag <= 21; ++aTag) {
        const opencascade::handle<POINT> aPoint = opencascade::handle<POINT>::DownCast (aFind (aTag, "POINT"));
        ASSERT_FALSE (aPoint.IsNull()) << aTag;
        EXPECT_EQ (aTag - 8, aTagOf (aPoint->owner));
        EXPECT_EQ (aTag == 21 ? 0 : aTag + 1, aTagOf (aPoint->next));
        EXPECT_EQ (aTag == 14 ? 0 : aTag - 1, aTagOf (aPoint->previous));
        // The table follows the order of the tags in the file, and the four lower corners come
        // before the four upper ones.
        EXPECT_EQ (aCorners[aTag - 14], aPoint->pvec) << aTag;
    }
    // Seven colours of three values: "83 3 94 0 1 0" green, the others
    // (90, 96, 98, ..., 104) "0.8 0.2 0.1".
    for (const int aTag : {90, 94, 96, 98, 100, 102, 104}) {
        // The record "83 3 94 0 1 0" puts the count 3 before the tag 94, so a reader that swapped
        // them would leave this lookup empty.
        const opencascade::handle<REAL_VALUES> aValues = opencascade::handle<REAL_VALUES>::DownCast (aFind (aTag, "REAL_VALUES"));
        ASSERT_FALSE (aValues.IsNull()) << aTag;
        // Copied into a plain vector, so that size and values are compared in one step with the
        // expected colour.
        const std::vector<double> aColour (aValues->values.begin(), aValues->values.end());
        const std::vector<double> anExpected = aTag == 94 ? std::vector<double> {0.0, 1.0, 0.0} : std::vector<double> {0.8, 0.2, 0.1};
        EXPECT_EQ (anExpected, aColour) << aTag;
    }
    // "74 20 107 2 0 0 91 95 0 ...": a block of 20 entries, two in use (the
    // attributes 91 and 95), no offset, no next block.
    const opencascade::handle<POINTER_LIS_BLOCK> aBlock =
        opencascade::handle<POINTER_LIS_BLOCK>::DownCast (aFind (107, "POINTER_LIS_BLOCK"));
    // "74 20 107 2 0 0 91 95 0" reads as code 74, length 20, tag 107, n_entries 2, offset 0, no
    // next block, and then the entries.
    ASSERT_FALSE (aBlock.IsNull());
    EXPECT_EQ (2, aBlock->n_entries);
    EXPECT_EQ (0, aBlock->index_map_offset);
    EXPECT_EQ (0, aTagOf (aBlock->next_block));
    // The array keeps its full length of 20 although n_entries is 2. The assertion comes before
    // the first access by index.
    ASSERT_EQ (20u, aBlock->entries.size());
    EXPECT_EQ (91, aTagOf (aBlock->entries[0]));
    EXPECT_EQ (95, aTagOf (aBlock->entries[1]));
    // The remaining 18 slots were written as 0 and must come back as empty references, not be
    // dropped.
    for (size_t i = 2; i < 20; ++i) {
        EXPECT_FALSE (aBlock->entries[i].HasEntity()) << i;
    }
}
