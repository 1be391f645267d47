#include <P21TestTools.hxx>

#include <Base_Settings.hxx>
#include <VeltoTest.hxx>

#include <gtest/gtest.h>
#include <tbb/global_control.h>

#include <dirent.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

// Every kind of attribute, forward references, typed values, complex
// instances and "$"/"*", read through the test schema.
TEST (P21_ParserTest, DataRecords)
{
    P21TestSchema::Schema aSchema;
    const std::string aText = P21TestTools::File (
        "#1=CARTESIAN_POINT('origin',(0.,0.,0.));\n"
        "#2=DIRECTION('z',(0.,0.,1.));\n"
        "#3 = AXIS2_PLACEMENT_3D ( 'frame' , #1 , #2 , $ ) ;\n"
        "#4=VECTOR('v',#12,2.5);\n" // forward reference
        "#5=TAGGED_ITEM('tag',.T.,.GAMMA.,-42,LENGTH_MEASURE(1.E-3),(#1,$,#2,#99),'note',((1.,2.),(3.)),"
        "(#3,LABEL('it''s'),'x',7.5,*));\n"
        "#6=TAGGED_ITEM($,*,$,$,$,$,$,$,$);\n"
        "#7=(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT(.MILLI.,.METRE.));\n"
        "#12=DIRECTION('',(1.,0.,0.));\n");
    for (bool isConcurrent : { false, true }) {
        P21TestTools::LogCapture aLog;
        const P21TestTools::Parsed aParsed = P21TestTools::Parse (aSchema, aText, isConcurrent);
        EXPECT_TRUE (aParsed.IsOk);
        EXPECT_EQ (aLog.All(), "");
        const velto::internal::P21Base_Model& aModel = *aParsed.Model;
        ASSERT_EQ (aModel.Size(), 8u);

        const P21TestSchema::Axis2Placement3d& aFrame = dynamic_cast<const P21TestSchema::Axis2Placement3d&> (*aModel.Find (3));
        EXPECT_EQ (std::string (aFrame.name.c_str()), "frame");
        EXPECT_EQ (aFrame.location.get(), aModel.Seek (1));
        EXPECT_TRUE (aFrame.axis.IsSet);
        EXPECT_EQ (aFrame.axis.Value.get(), aModel.Seek (2));
        EXPECT_FALSE (aFrame.ref_direction.IsSet);

        const P21TestSchema::Vector& aVector = dynamic_cast<const P21TestSchema::Vector&> (*aModel.Find (4));
        EXPECT_EQ (aVector.orientation.get(), aModel.Seek (12));
        EXPECT_EQ (aVector.magnitude, 2.5);

        const P21TestSchema::TaggedItem& aTag = dynamic_cast<const P21TestSchema::TaggedItem&> (*aModel.Find (5));
        EXPECT_TRUE (aTag.flag);
        EXPECT_EQ (aTag.kind, P21TestSchema::Kind_Gamma);
        EXPECT_EQ (aTag.count, -42);
        ASSERT_NE (dynamic_cast<const P21TestSchema::LengthMeasureEntity*> (aTag.value.myEntity.get()), nullptr);
        ASSERT_EQ (aTag.items.size(), 4u); // "$" and a dangling reference keep their places
        EXPECT_EQ (aTag.items[0].get(), aModel.Seek (1));
        EXPECT_FALSE (aTag.items[1]);
        EXPECT_EQ (aTag.items[2].get(), aModel.Seek (2));
        EXPECT_FALSE (aTag.items[3]);
        EXPECT_TRUE (aTag.note.IsSet);
        ASSERT_EQ (aTag.matrix.size(), 2u);
        EXPECT_EQ (aTag.matrix[1].size(), 1u);
        ASSERT_EQ (aTag.values.size(), 5u);
        EXPECT_EQ (aTag.values[0].myEntity.get(), aModel.Seek (3));
        EXPECT_NE (dynamic_cast<const P21TestSchema::LabelEntity*> (aTag.values[1].myEntity.get()), nullptr);
        EXPECT_TRUE (aTag.values[4].IsNull());

        const P21TestSchema::TaggedItem& anEmpty = dynamic_cast<const P21TestSchema::TaggedItem&> (*aModel.Find (6));
        EXPECT_FALSE (anEmpty.flag);
        EXPECT_FALSE (anEmpty.note.IsSet);
        EXPECT_TRUE (anEmpty.items.empty());

        const P21TestSchema::CombinedNamedUnit& aUnit = dynamic_cast<const P21TestSchema::CombinedNamedUnit&> (*aModel.Find (7));
        EXPECT_EQ (aUnit.prefix.Value, P21TestSchema::Prefix_Milli);
        EXPECT_EQ (aUnit.myParts.size(), 1u);

        // What is written reads back as itself.
        EXPECT_EQ (P21TestTools::Dump (aModel),
            "#1=CARTESIAN_POINT('origin',(0.0,0.0,0.0));\n"
            "#2=DIRECTION('z',(0.0,0.0,1.0));\n"
            "#3=AXIS2_PLACEMENT_3D('frame',#1,#2,$);\n"
            "#4=VECTOR('v',#12,2.5);\n"
            "#5=TAGGED_ITEM('tag',.T.,.GAMMA.,-42,LENGTH_MEASURE(0.001),(#1,*,#2,*),'note',((1.0,2.0),(3.0)),"
            "(#3,LABEL('it''s'),'x',7.5,*));\n"
            "#6=TAGGED_ITEM('',.F.,.ALPHA.,0,*,(),$,(),());\n"
            "#7=(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT(.MILLI.,.METRE.));\n"
            "#12=DIRECTION('',(1.0,0.0,0.0));\n");
    }
}

// A record without driver is dropped quietly (DEBUG), a broken record is
// reported and skipped; the rest is read, and the parse of a file with a
// data section succeeds (it is only not complete).
TEST (P21_ParserTest, UnknownAndBrokenRecords)
{
    P21TestSchema::Schema aSchema;
    struct Case { const char* myRecords; bool myIsComplete; size_t myCount; const char* myMessage; };
    const Case THE_CASES[] = {
        { "#1=UNKNOWN_THING(1,2);#2=DIRECTION('',());", true, 1, "" },
        { "#1=(UNKNOWN_A(1)UNKNOWN_B(2));#2=DIRECTION('',());", true, 1, "" },
        { "#5 DIRECTION('',());#6=DIRECTION('',());", false, 1, "Failed to parse entity: 5" },
        { "#5=DIRECTION('',((1.));#6=DIRECTION('',());", false, 1, "Failed to parse entity: 5" },
        { "#5=DIRECTION('abc,());#6=DIRECTION('',());", false, 1, "Invalid file: the string that begins at byte " },
        // Text after a record's ")" runs on to the next instance name.
        { "#5=DIRECTION('',()) garbage ;#6=DIRECTION('',());", false, 1, "Failed to parse entity: 5" },
        { "#0=DIRECTION('',());#6=DIRECTION('',());", true, 1, "" }, // 0 is no instance number
    };
    for (const Case& c : THE_CASES) {
        P21TestTools::LogCapture aLog;
        const P21TestTools::Parsed aParsed = P21TestTools::Parse (aSchema, P21TestTools::File (c.myRecords), true);
        EXPECT_TRUE (aParsed.IsOk) << c.myRecords;
        EXPECT_EQ (aParsed.IsComplete, c.myIsComplete) << c.myRecords;
        EXPECT_EQ (aParsed.Model->Size(), c.myCount) << c.myRecords;
        if (*c.myMessage) {
            EXPECT_EQ (aLog.Count (c.myMessage), 1u) << c.myRecords << "\n" << aLog.All();
        } else {
            EXPECT_EQ (aLog.All(), "") << c.myRecords;
        }
    }

    // A "C" in a comment after the end does not move the end of the data.
    P21TestTools::LogCapture aLog;
    const P21TestTools::Parsed aParsed = P21TestTools::Parse (
        aSchema, P21TestTools::File ("#6=DIRECTION('',());") + "/* Comment C */\n", true);
    EXPECT_TRUE (aParsed.IsOk);
    EXPECT_EQ (aParsed.Model->Size(), 1u);
    EXPECT_EQ (aLog.All(), "");
}

// A "#" followed by no unsigned integer where a reference stands (a
// damaged file's "#inf", "#1.E13", "#-0.", "#1e308", "#$") is damage, not an
// unset value: the record is read with the reference unset, and the parser
// names the record, the token and the attribute (by its name where the
// schema's table gives one, else by its place; in a list, or in a part of a
// complex instance), at ERROR for a record the loss criterion names, else
// at WARNING. Well-formed references, one that names no record, "$" and
// "*" say nothing.
TEST (P21_ParserTest, MalformedReferencesAreToldWithTheirAttribute)
{
    P21TestSchema::Schema aSchema;
    const auto aVector = aSchema.Drivers.find (P21TestSchema::Text ("VECTOR"));
    ASSERT_NE (aVector, aSchema.Drivers.end());
    aVector->second->SetAttributeNames ("name orientation magnitude");
    const auto aNamed = aSchema.Drivers.find (P21TestSchema::Text ("NAMED_UNIT"));
    ASSERT_NE (aNamed, aSchema.Drivers.end());
    aNamed->second->SetAttributeNames ("dimensions");
    struct Case { const char* myRecord; const char* myTold; };
    const Case THE_CASES[] = {
        { "#4=VECTOR('v',#inf,2.5);", "the record #4 (VECTOR) holds \"#inf\" in its attribute orientation" },
        { "#4=VECTOR('v',#1.E13,2.5);", "the record #4 (VECTOR) holds \"#1.E13\" in its attribute orientation" },
        { "#4=VECTOR('v',#-0.,2.5);", "the record #4 (VECTOR) holds \"#-0.\" in its attribute orientation" },
        { "#4=VECTOR('v',#1e308,2.5);", "the record #4 (VECTOR) holds \"#1e308\" in its attribute orientation" },
        { "#4=VECTOR('v',#$,2.5);", "the record #4 (VECTOR) holds \"#$\" in its attribute orientation" },
        { "#4=VECTOR('v',#99999999999999999999999,2.5);", "the record #4 (VECTOR) holds \"#99999999999999999999999\" in its attribute orientation" },
        { "#5=TAGGED_ITEM('t',.T.,.GAMMA.,1,$,(#1,#inf),$,$,$);", "the record #5 (TAGGED_ITEM) holds \"#inf\" in a list of its attribute 6" },
        { "#5=TAGGED_ITEM('t',.T.,.GAMMA.,1,$,$,$,$,(#1,#x));", "the record #5 (TAGGED_ITEM) holds \"#x\" in a list of its attribute 9" },
        { "#7=(LENGTH_UNIT()NAMED_UNIT(#-1)SI_UNIT(.MILLI.,.METRE.));",
          "the record #7 (a complex instance of NAMED_UNIT) holds \"#-1\" in its attribute dimensions of its part NAMED_UNIT" },
        { "#4=VECTOR('v',#1,2.5);", nullptr },
        { "#4=VECTOR('v',#99,2.5);", nullptr },
        { "#4=VECTOR('v',$,2.5);", nullptr },
        { "#4=VECTOR('v',*,2.5);", nullptr },
        { "#5=TAGGED_ITEM('t',.T.,.GAMMA.,1,$,(#1,$,#1),$,$,(#1,*));", nullptr },
    };
    for (const Case& c : THE_CASES) {
        for (const bool isCriterion : { false, true }) {
            SCOPED_TRACE (std::string (c.myRecord) + (isCriterion ? " (a loss criterion)" : ""));
            P21TestTools::LogCapture aLog;
            std::shared_ptr<velto::internal::P21Base_Model> aModel = std::make_shared<velto::internal::P21Base_Model>();
            velto::internal::P21RM_BaseParser aParser (aModel, &aSchema.Drivers, &aSchema.CombinedBases, P21TestSchema::ReaderParameters (false));
            if (isCriterion) {
                aParser.SetLossCriterion ([] (const velto::internal::P21Schema_BaseEntity&) { return true; });
            }
            const std::string aText = P21TestTools::File (std::string ("#1=DIRECTION('',(0.,0.,1.));") + c.myRecord);
            ASSERT_TRUE (aParser.Parse (aText.data(), aText.size()));
            ASSERT_EQ (aModel->Size(), 2u) << aLog.All(); // the damaged record is read
            if (!c.myTold) {
                EXPECT_EQ (aLog.All(), "");
                continue;
            }
            const std::string aPrefix = isCriterion ? "Invalid file: " : "";
            EXPECT_EQ (aLog.Count (aPrefix + c.myTold), 1u) << aLog.All();
            EXPECT_EQ (aLog.Count ("the reference is read unset, and what it names is lost"), 1u) << aLog.All();
            if (const P21TestSchema::Vector* aRead = dynamic_cast<const P21TestSchema::Vector*> (aModel->Find (4).get())) {
                EXPECT_FALSE (aRead->orientation);
                EXPECT_EQ (aRead->magnitude, 2.5); // the attributes after it in their places
            }
        }
    }
}

// A record whose end is lost before the next instance name "#n =" (a record
// written inside another one's parameters, a ";" left out, a list that does
// not close) is reported with its number and place, and read from that name
// on: the model holds the well-formed records around it, and nothing read
// from the broken text. Instance names inside strings and comments are text.
TEST (P21_ParserTest, InstanceNamesInsideRecords)
{
    P21TestSchema::Schema aSchema;
    const std::string aBefore = "#1=DIRECTION('a',(1.,0.,0.));\n";
    const std::string anAfter = "\n#9=DIRECTION('z',(0.,0.,1.));";
    const std::string aKept = "#1=DIRECTION('a',(1.0,0.0,0.0));\n";
    const std::string aKeptAfter = "#9=DIRECTION('z',(0.0,0.0,1.0));\n";
    const std::string aPoint = "#4=CARTESIAN_POINT('',(1.0,2.0,3.0));\n";
    const std::string THE_INSIDE = ": the record #4 begins inside it: expected \");\" before the next \"#number =\")";
    const std::string THE_NO_END = ": no ';' ends it before the record #4: expected \");\" before the next \"#number =\")";
    const std::string THE_NO_CLOSE = ": its parameter list does not close";
    struct Case
    {
        const char*              myWhat;
        std::string              myRecords;
        std::string              myDump;     //!< the model, as written back
        std::vector<std::string> myMessages; //!< each logged once
    };
    const Case THE_CASES[] = {
        { "a record in a reference's place",
          aBefore + "#3=AXIS2_PLACEMENT_3D('p',#4=CARTESIAN_POINT('',(0.,0.,0.)),#1,$);" + anAfter, aKept + aKeptAfter,
          { "Failed to parse entity: 3 (at byte ", THE_INSIDE, "Failed to parse entity: 4 (at byte ", THE_NO_CLOSE } },
        { "a record in a typed value",
          aBefore + "#3=TAGGED_ITEM('t',.T.,.ALPHA.,1,LENGTH_MEASURE(#4=CARTESIAN_POINT('',(2.))),(),$,(),());" + anAfter,
          aKept + aKeptAfter, { "Failed to parse entity: 3 (", THE_INSIDE, "Failed to parse entity: 4 (", THE_NO_CLOSE } },
        { "a record in a part of a complex instance",
          aBefore + "#3=(LENGTH_UNIT()NAMED_UNIT(#4=DIRECTION('',()))SI_UNIT(.MILLI.,.METRE.));" + anAfter,
          aKept + aKeptAfter, { "Failed to parse entity: 3 (", THE_INSIDE, "Failed to parse entity: 4 (", THE_NO_CLOSE } },
        { "a ';' left out",
          aBefore + "#3=CARTESIAN_POINT('',(0.,0.,0.))\n#4=CARTESIAN_POINT('',(1.,2.,3.));" + anAfter,
          aKept + aPoint + aKeptAfter, { "Failed to parse entity: 3 (", THE_NO_END } },
        { "a list that does not close before the next record",
          aBefore + "#3=CARTESIAN_POINT('',((0.,0.,0.)\n#4=CARTESIAN_POINT('',(1.,2.,3.));" + anAfter,
          aKept + aPoint + aKeptAfter, { "Failed to parse entity: 3 (", THE_INSIDE } },
        { "a record without its type and list",
          aBefore + "#3=\n#4=CARTESIAN_POINT('',(1.,2.,3.));" + anAfter,
          aKept + aPoint + aKeptAfter, { "Failed to parse entity: 3 (", THE_INSIDE } },
        { "white space and a comment in the inner name",
          aBefore + "#3=VECTOR('v',# 4 /* c */ = DIRECTION('',(1.,0.,0.)),2.);" + anAfter,
          aKept + aKeptAfter, { "Failed to parse entity: 3 (", THE_INSIDE, "Failed to parse entity: 4 (" } },
        { "parentheses that do not close at the end of the data",
          aBefore + anAfter + "\n#3=CARTESIAN_POINT('',((0.,0.,0.)", aKept + aKeptAfter,
          { "Failed to parse entity: 3 (", "Invalid file: no record end" } },
        // Valid: instance names as text, and "=" after a number in a string.
        { "an instance name in a string",
          aBefore + "#3=CARTESIAN_POINT('#4=CARTESIAN_POINT('''',(1.));',(0.,0.,0.));" + anAfter,
          aKept + "#3=CARTESIAN_POINT('#4=CARTESIAN_POINT('''',(1.));',(0.0,0.0,0.0));\n" + aKeptAfter, {} },
        { "an instance name in a comment",
          aBefore + "#3=VECTOR('v',/* #4=DIRECTION('',()); */#1,2.);" + anAfter,
          aKept + "#3=VECTOR('v',#1,2.0);\n" + aKeptAfter, {} },
    };
    for (const Case& c : THE_CASES) {
        for (bool isConcurrent : { false, true }) {
            P21TestTools::LogCapture aLog;
            const P21TestTools::Parsed aParsed = P21TestTools::Parse (aSchema, P21TestTools::File (c.myRecords), isConcurrent);
            EXPECT_TRUE (aParsed.IsOk) << c.myWhat;
            EXPECT_EQ (aParsed.IsComplete, c.myMessages.empty()) << c.myWhat;
            EXPECT_EQ (P21TestTools::Dump (*aParsed.Model), c.myDump) << c.myWhat;
            for (const std::string& aMessage : c.myMessages) {
                EXPECT_EQ (aLog.Count (aMessage), 1u) << c.myWhat << ": " << aMessage << "\n" << aLog.All();
            }
            if (c.myMessages.empty()) {
                EXPECT_EQ (aLog.All(), "") << c.myWhat;
            }
        }
    }
}

// A part of a complex instance with more parameters than its type has:
// the surplus is passed over with a warning, and the parts after it are
// still read rather than lost with it.
TEST (P21_ParserTest, ComplexPartWithSurplusParameters)
{
    P21TestSchema::Schema aSchema;
    for (const char* aRecord : { "#7=(LENGTH_UNIT(1.,'x',(2.))NAMED_UNIT(*)SI_UNIT(.MILLI.,.METRE.));",
                                 "#7=(LENGTH_UNIT()NAMED_UNIT(*,#3)SI_UNIT(.MILLI.,.METRE.));" }) {
        P21TestTools::LogCapture aLog;
        const P21TestTools::Parsed aParsed = P21TestTools::Parse (aSchema, P21TestTools::File (aRecord), true);
        EXPECT_TRUE (aParsed.IsOk) << aRecord;
        ASSERT_EQ (aParsed.Model->Size(), 1u) << aRecord;
        const P21TestSchema::CombinedNamedUnit& aUnit =
            dynamic_cast<const P21TestSchema::CombinedNamedUnit&> (*aParsed.Model->Find (7));
        EXPECT_EQ (aUnit.prefix.Value, P21TestSchema::Prefix_Milli) << aRecord;
        EXPECT_EQ (aUnit.myParts.size(), 1u) << aRecord;
        EXPECT_EQ (aLog.Count ("more parameters than its type"), 1u) << aRecord << "\n" << aLog.All();
    }
}

// Files that are not exchange files give false; files cut short or broken
// inside their data section give true but not complete, with a message;
// never a crash.
TEST (P21_ParserTest, BadFiles)
{
    P21TestSchema::Schema aSchema;
    const std::string aGood = P21TestTools::File ("#1=DIRECTION('',(1.,0.,0.));#2=CARTESIAN_POINT('',(1.,2.,3.));");
    struct Case { std::string myText; const char* myWhat; };
    std::vector<Case> aCases = {
        { "", "empty" },
        { "ISO-10303-21;\nHEADER;\nENDSEC;\nEND-ISO-10303-21;\n", "no DATA section" },
        { aGood.substr (0, aGood.find ("#2=") + 10), "cut in a record" },
        { aGood.substr (0, aGood.find ("ENDSEC;\nEND")), "cut before ENDSEC" },
        { P21TestTools::File ("#1=DIRECTION('',(1.,0.,0.);"), "unbalanced parentheses" },
        { P21TestTools::File ("#1=DIRECTION('x,(1.,0.,0.));"), "unterminated string" },
        { P21TestTools::File ("#123456789012345678901234567890=DIRECTION('',(1e99999,-1e-99999,"
                              "123456789012345678901234567890.));"), "huge numbers" },
    };
    std::string aGarbage = "DATA;\n";
    for (unsigned i = 0; i < 100000; ++i) {
        aGarbage.push_back (static_cast<char> ((i * 2654435761u) >> 13));
    }
    aCases.push_back ({ aGarbage + "\nENDSEC;", "binary garbage" });
    for (const Case& c : aCases) {
        P21TestTools::LogCapture aLog;
        const P21TestTools::Parsed aParsed = P21TestTools::Parse (aSchema, c.myText, true);
        const bool hasData = c.myText.find ("DATA;") != std::string::npos;
        EXPECT_EQ (aParsed.IsOk, hasData) << c.myWhat;
        EXPECT_FALSE (aParsed.IsComplete) << c.myWhat;
        if (hasData) {
            EXPECT_NE (aLog.All(), "") << c.myWhat;
        }
    }
}

// A file that does not end with END-ISO-10303-21; after its data section
// was cut there, or in a later data section: an error that names the byte
// where the file ends, with the records read kept.
TEST (P21_ParserTest, FilesWithoutTheirEndAreErrors)
{
    P21TestSchema::Schema aSchema;
    const std::string aGood = P21TestTools::File ("#1=DIRECTION('',(1.,0.,0.));#2=CARTESIAN_POINT('',(1.,2.,3.));");
    const std::string aData = aGood.substr (0, aGood.find ("END-ISO"));
    const std::pair<const char*, std::string> THE_CASES[] = {
        { "no end", aData },
        { "ENDSEC without its semicolon", aData.substr (0, aData.rfind (';')) },
        { "end cut", aData + "END-ISO-1030" },
        { "end without its semicolon", aData + "END-ISO-10303-21\n" },
        { "cut in a second data section", aData + "DATA;\n#3=DIRECTION('',(0.,1.,0.));\n#4=DIR" },
        { "something else after the data", aData + "DATA;\n" },
    };
    for (const auto& aCase : THE_CASES) {
        for (bool isConcurrent : { false, true }) {
            P21TestTools::LogCapture anErrors (velto::Base_Logger::ERROR);
            const P21TestTools::Parsed aParsed = P21TestTools::Parse (aSchema, aCase.second, isConcurrent);
            EXPECT_TRUE (aParsed.IsOk) << aCase.first;
            EXPECT_FALSE (aParsed.IsComplete) << aCase.first;
            EXPECT_EQ (aParsed.Model->Size(), 2u) << aCase.first;
            EXPECT_EQ (anErrors.Lines().size(), 1u) << aCase.first << ": " << anErrors.All();
            EXPECT_EQ (anErrors.Count ("Invalid file: it ends at byte " + std::to_string (aCase.second.size())
                                       + " without END-ISO-10303-21; after its data section; the file may be truncated. "
                                         "What could be read is kept"),
                       1u)
                << aCase.first << ": " << anErrors.All();
        }
    }
    P21TestTools::LogCapture anErrors (velto::Base_Logger::ERROR);
    const P21TestTools::Parsed aParsed = P21TestTools::Parse (aSchema, aGood, true);
    EXPECT_TRUE (aParsed.IsComplete);
    EXPECT_EQ (anErrors.Lines().size(), 0u) << anErrors.All();
}

// Of two records with one number, the first in the file is kept in every
// run, whatever the threads do.
TEST (P21_ParserTest, DuplicateNumbers)
{
    P21TestSchema::Schema aSchema;
    std::string aRecords;
    for (int i = 1; i <= 3000; ++i) {
        aRecords += "#" + std::to_string (i) + "=CARTESIAN_POINT('first " + std::to_string (i) + "',(1.,2.,3.));\n";
    }
    for (int i = 1; i <= 3000; i += 100) {
        aRecords += "#" + std::to_string (i) + "=CARTESIAN_POINT('second',(4.,5.,6.));\n";
    }
    const std::string aText = P21TestTools::File (aRecords);
    for (int aRun = 0; aRun < 5; ++aRun) {
        P21TestTools::LogCapture aLog;
        const P21TestTools::Parsed aParsed = P21TestTools::Parse (aSchema, aText, true);
        EXPECT_TRUE (aParsed.IsOk);
        EXPECT_EQ (aParsed.Model->Size(), 3000u);
        EXPECT_EQ (aLog.Count ("Duplicate entity number"), 30u);
        for (int i = 1; i <= 3000; i += 100) {
            const P21TestSchema::CartesianPoint& aPoint = dynamic_cast<const P21TestSchema::CartesianPoint&> (*aParsed.Model->Find (i));
            EXPECT_EQ (std::string (aPoint.name.c_str()), "first " + std::to_string (i));
        }
    }
}

// A comment after the last record may hold ";" and ");": the data section
// still ends at ENDSEC, and a chunk whose 4 KB mark falls in such a
// comment keeps the records before it. Cut short inside the comment, the
// records are read and the cut is reported.
TEST (P21_ParserTest, CommentsAfterTheLastRecord)
{
    P21TestSchema::Schema aSchema;
    auto aRecords = [] (int theCount) {
        std::string aText;
        for (int i = 1; i <= theCount; ++i) {
            aText += "#" + std::to_string (i) + "=CARTESIAN_POINT('p',(1.,2.,3.));\n";
        }
        return aText;
    };
    struct Case { std::string myText; size_t myCount; bool myIsComplete; const char* myWhat; };
    const std::string aNote = "/* note " + std::string (4200, 'a') + "); end */\n";
    const std::string aShort = "/* note; end */\n";
    const std::string aBig = P21TestTools::File (aRecords (300) + aNote);
    const Case THE_CASES[] = {
        { P21TestTools::File (aRecords (3) + aShort), 3, true, "short comment, small file" },
        { P21TestTools::File (aRecords (3) + aNote), 3, true, "long comment, small file" },
        { aBig, 300, true, "long comment after 4 KB of records" },
        { P21TestTools::File (aRecords (300) + aNote + aNote), 300, true, "two long comments" },
        { aBig.substr (0, aBig.find ("); end")), 300, false, "cut inside the comment" },
    };
    for (const Case& c : THE_CASES) {
        for (bool isConcurrent : { false, true }) {
            P21TestTools::LogCapture aLog;
            const P21TestTools::Parsed aParsed = P21TestTools::Parse (aSchema, c.myText, isConcurrent);
            EXPECT_TRUE (aParsed.IsOk) << c.myWhat;
            EXPECT_EQ (aParsed.IsComplete, c.myIsComplete) << c.myWhat << "\n" << aLog.All();
            EXPECT_EQ (aParsed.Model->Size(), c.myCount) << c.myWhat;
            if (c.myIsComplete) {
                EXPECT_EQ (aLog.All(), "") << c.myWhat;
            } else {
                EXPECT_NE (aLog.All(), "") << c.myWhat;
            }
        }
    }
}

// Chunks are cut at record ends outside strings: a ");" or a keyword with
// "(" in a name, right after a 4 KB mark, changes nothing.
TEST (P21_ParserTest, ChunksAndStrings)
{
    P21TestSchema::Schema aSchema;
    std::string aRecords;
    int aNumber = 1;
    while (aRecords.size() < 40000) {
        std::string aName = "p";
        if (aNumber % 7 == 0) {
            aName = std::string (static_cast<size_t> (aNumber % 97), 'x') + ");#9=NAMED_UNIT(#1);(NAMED_UNIT(";
        }
        aRecords += "#" + std::to_string (aNumber) + "=CARTESIAN_POINT('" + aName + "',(1.,2.,3.));\n";
        ++aNumber;
    }
    // A complex instance whose part keywords stand in a name only.
    aRecords += "#" + std::to_string (aNumber) + "=(UNKNOWN_PART('NAMED_UNIT(x)'));\n";
    const std::string aText = P21TestTools::File (aRecords);
    for (bool isConcurrent : { false, true }) {
        P21TestTools::LogCapture aLog;
        const P21TestTools::Parsed aParsed = P21TestTools::Parse (aSchema, aText, isConcurrent);
        EXPECT_TRUE (aParsed.IsOk);
        EXPECT_EQ (aLog.All(), "");
        EXPECT_EQ (aParsed.Model->Size(), static_cast<size_t> (aNumber - 1));
        for (int i = 7; i < aNumber; i += 7) {
            const P21TestSchema::CartesianPoint& aPoint = dynamic_cast<const P21TestSchema::CartesianPoint&> (*aParsed.Model->Find (i));
            EXPECT_EQ (aPoint.coordinates.size(), 3u);
        }
    }
}

// A large file is searched for its cuts in pieces at once, each piece from
// its own first byte. Pieces that begin inside a name or a comment holding
// record ends, whose own search then meets the records' true ends later or
// never, and a file that ends inside a name that never closes, are cut as
// the one search from the start of the serial read cuts them: the same
// model and the same messages, also when the parallel read has no thread
// but its own.
TEST (P21_ParserTest, CutsSearchedInPieces)
{
    P21TestSchema::Schema aSchema;
    // Record ends, an instance name, a comment and a string that would stand
    // outside a name or a comment.
    std::string aLookalikes;
    while (aLookalikes.size() < 8000) {
        aLookalikes += "x);#9=NAMED_UNIT(#1);(/*y'z);";
    }
    auto aPoints = [] (int theFirst, int theCount, const std::string& theName) {
        std::string aText;
        for (int i = theFirst; i < theFirst + theCount; ++i) {
            aText += "#" + std::to_string (i) + "=CARTESIAN_POINT('" + theName + "',(1.,2.,3.));\n";
        }
        return aText;
    };
    std::string aBare;
    for (int i = 100; i < 20000; ++i) {
        aBare += "#" + std::to_string (i) + "=DIRECTION($,(1.,0.,0.));\n";
    }
    std::string aCommented;
    for (int i = 1; i <= 50; ++i) {
        aCommented += "/*" + aLookalikes + "*/\n" + aPoints (i, 1, "p");
    }
    std::string anUnclosed = aPoints (1, 20, aLookalikes) + "#30=CARTESIAN_POINT('";
    for (int i = 0; i < 10; ++i) {
        anUnclosed += aLookalikes.substr (0, 7000) + std::string (25000, 'n');
    }
    // Names that lost their closing apostrophe, each followed by records
    // up to an apostrophe that would close it; stray bytes between records.
    std::string aLost, aStray;
    for (int i = 1; i <= 20000; ++i) {
        aLost += "#" + std::to_string (i) + "=CARTESIAN_POINT('" + (i % 50 == 0 ? "lost" : "p'") + ",(1.,2.,3.));\n";
        aStray += "#" + std::to_string (i) + "=DIRECTION($,(1.,0.,0.));\n" + (i % 11 == 0 ? std::string ("\0\n", 2) : std::string())
                + (i % 97 == 0 ? "garbage\n" : "");
    }
    //! myTold: the beginning of every message, myNbTold of them; none
    //! when null, but for damage.
    struct Case { std::string myRecords; size_t myCount; const char* myWhat; bool myIsDamaged; const char* myTold; size_t myNbTold; };
    const Case THE_CASES[] = {
        { aPoints (1, 50, aLookalikes), 50, "long names", false, nullptr, 0 },
        { aPoints (1, 50, aLookalikes + "'a"), 50, "long names with an apostrophe near their end", false, nullptr, 0 },
        { aPoints (1, 20, aLookalikes) + aBare, 19920, "long names, then records without strings", false, nullptr, 0 },
        { aCommented, 50, "long comments between the records", false, nullptr, 0 },
        { anUnclosed, 0, "a name that never closes", true, nullptr, 0 },
        { aLost, 19600, "names that lost their end", true, "ERROR - Invalid file: the string that begins at byte ", 400 },
        { aStray, 20000, "stray bytes between records", false,
          "WARNING - Stray bytes between records were skipped: 3278 bytes at 2006 places, from byte ", 1 },
    };
    // The messages without their time and thread: the records of the
    // chunks read on several threads are told in any order.
    auto aMessages = [] (P21TestTools::LogCapture& theLog) {
        std::vector<std::string> aLines = theLog.Lines();
        for (std::string& aLine : aLines) {
            aLine.erase (0, aLine.find ("] ") + 2);
        }
        std::sort (aLines.begin(), aLines.end());
        return aLines;
    };
    for (const Case& c : THE_CASES) {
        const std::string aText = P21TestTools::File (c.myRecords);
        std::string aDumps[3];
        std::vector<std::string> aLogs[3];
        for (int aMode = 0; aMode < 3; ++aMode) {
            std::unique_ptr<tbb::global_control> aLimit (aMode == 2 ? new tbb::global_control (tbb::global_control::max_allowed_parallelism, 1) : nullptr);
            P21TestTools::LogCapture aLog;
            const P21TestTools::Parsed aParsed = P21TestTools::Parse (aSchema, aText, aMode != 0);
            EXPECT_TRUE (aParsed.IsOk) << c.myWhat;
            EXPECT_EQ (aParsed.IsComplete, !c.myIsDamaged) << c.myWhat;
            if (c.myCount != 0) {
                EXPECT_EQ (aParsed.Model->Size(), c.myCount) << c.myWhat;
            }
            aDumps[aMode] = P21TestTools::Dump (*aParsed.Model);
            aLogs[aMode] = aMessages (aLog);
        }
        if (c.myTold) {
            EXPECT_EQ (aLogs[0].size(), c.myNbTold) << c.myWhat;
            for (const std::string& aLine : aLogs[0]) {
                EXPECT_EQ (aLine.rfind (c.myTold, 0), 0u) << c.myWhat << ": " << aLine;
            }
        } else {
            EXPECT_EQ (aLogs[0].empty(), !c.myIsDamaged) << c.myWhat;
        }
        for (int aMode = 1; aMode < 3; ++aMode) {
            EXPECT_TRUE (aLogs[aMode] == aLogs[0]) << c.myWhat << " " << aMode;
            EXPECT_TRUE (aDumps[aMode] == aDumps[0]) << c.myWhat << " " << aMode;
        }
    }
}

// The parallel and the serial path give the same model; the reader
// parameters take their concurrency from the "VELTO_CONCURRENCY" setting.
TEST (P21_ParserTest, SerialAndParallelAgree)
{
    const std::string aPath = VeltoTest::DataPath ("step/linkrods.step");
    VELTO_REQUIRE_DATA (aPath);
    const std::string aText = P21TestTools::ReadFile (aPath);
    P21TestSchema::Schema aSchema;
    aSchema.AddUnknownKeywords (aText.data(), aText.size());
    const std::shared_ptr<velto::Base_Settings>& aSettings = velto::Base_Settings::Default();
    const bool aSaved = aSettings->BoolValue (velto::Base_Settings::Common_ConcurrentMode, true);
    std::string aDumps[2];
    for (bool isConcurrent : { false, true }) {
        aSettings->SetValue (velto::Base_Settings::Common_ConcurrentMode, isConcurrent);
        const velto::Base_ReaderParameters aParameters;
        EXPECT_EQ (aParameters.Impl()->myConcurrency, isConcurrent);
        std::shared_ptr<velto::internal::P21Base_Model> aModel = std::make_shared<velto::internal::P21Base_Model>();
        velto::internal::P21RM_BaseParser aParser (aModel, &aSchema.Drivers, &aSchema.CombinedBases, aParameters.Impl());
        EXPECT_TRUE (aParser.Parse (velto::Base_UTF16String (aPath.c_str())));
        aDumps[isConcurrent ? 1 : 0] = P21TestTools::Dump (*aModel);
    }
    aSettings->SetValue (velto::Base_Settings::Common_ConcurrentMode, aSaved);
    EXPECT_FALSE (aDumps[0].empty());
    EXPECT_EQ (aDumps[0], aDumps[1]);
}

// Every STEP file of the test data reads completely: one entity per "#N="
// record, nothing reported.
TEST (P21_ParserTest, RealFiles)
{
    const std::string aFolder = VeltoTest::DataPath ("step");
    DIR* aDir = opendir (aFolder.c_str());
    if (!aDir) {
        GTEST_SKIP() << "missing test data " << aFolder;
    }
    std::vector<std::string> aNames;
    while (dirent* anEntry = readdir (aDir)) {
        const std::string aName = anEntry->d_name;
        if (aName.size() > 4 && (aName.find (".step") != std::string::npos || aName.find (".stp") != std::string::npos)) {
            aNames.push_back (aName);
        }
    }
    closedir (aDir);
    std::sort (aNames.begin(), aNames.end());
    ASSERT_FALSE (aNames.empty());
    for (const std::string& aName : aNames) {
        const std::string aPath = aFolder + "/" + aName;
        const std::string aText = P21TestTools::ReadFile (aPath);
        P21TestSchema::Schema aSchema;
        aSchema.AddUnknownKeywords (aText.data(), aText.size());
        P21TestTools::LogCapture aLog;
        std::shared_ptr<velto::internal::P21Base_Model> aModel = std::make_shared<velto::internal::P21Base_Model>();
        velto::internal::P21RM_BaseParser aParser (aModel, &aSchema.Drivers, &aSchema.CombinedBases,
                                                   velto::Base_ReaderParameters().Impl());
        EXPECT_TRUE (aParser.Parse (velto::Base_UTF16String (aPath.c_str()))) << aName;
        EXPECT_EQ (aModel->Size(), P21TestTools::CountRecords (aText)) << aName;
        EXPECT_EQ (aLog.All(), "") << aName;
    }
}

// The parse reports its progress to the caller's status, and stops once
// that status is cancelled: not complete.
TEST (P21_ParserTest, ProgressAndCancellation)
{
    P21TestSchema::Schema aSchema;
    std::string aRecords;
    for (int i = 1; i <= 5000; ++i) {
        aRecords += "#" + std::to_string (i) + "=CARTESIAN_POINT('',(1.,2.,3.));\n";
    }
    const std::string aText = P21TestTools::File (aRecords);
    for (bool isConcurrent : { false, true }) {
        velto::Base_ProgressStatus aStatus;
        std::shared_ptr<velto::internal::P21Base_Model> aModel = std::make_shared<velto::internal::P21Base_Model>();
        velto::internal::P21RM_BaseParser aParser (aModel, &aSchema.Drivers, &aSchema.CombinedBases,
                                                   P21TestSchema::ReaderParameters (isConcurrent));
        aParser.ProgressStatus() = aStatus;
        EXPECT_TRUE (aParser.Parse (aText.data(), aText.size()));
        EXPECT_FLOAT_EQ (aStatus.Value(), 100.f);

        velto::Base_ProgressStatus aCancelled;
        aCancelled.Cancel();
        std::shared_ptr<velto::internal::P21Base_Model> anOther = std::make_shared<velto::internal::P21Base_Model>();
        velto::internal::P21RM_BaseParser aStopped (anOther, &aSchema.Drivers, &aSchema.CombinedBases,
                                                    P21TestSchema::ReaderParameters (isConcurrent));
        aStopped.ProgressStatus() = aCancelled;
        aStopped.Parse (aText.data(), aText.size());
        EXPECT_FALSE (aStopped.IsComplete());
        EXPECT_LT (anOther->Size(), 5000u);
    }
}

// The layouts of the text around the data section, and files that are not
// there at all.
TEST (P21_ParserTest, SectionLayouts)
{
    P21TestSchema::Schema aSchema;
    const std::string aHeader = "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION((''),'2;1');\nENDSEC;\n";
    struct Case { std::string myText; bool myIsOk; size_t myCount; const char* myWhat; };
    const Case THE_CASES[] = {
        { aHeader + "DATA;\n#1=DIRECTION('',());\n#2=DIRECTION('',());\nENDSEC;\nEND-ISO-10303-21;\n", true, 2, "plain" },
        { "ISO-10303-21;\r\nHEADER;\r\nENDSEC;\r\nDATA;\r\n#1=DIRECTION('',());\r\n#2=DIRECTION('',\r\n());\r\n"
          "ENDSEC;\r\nEND-ISO-10303-21;\r\n", true, 2, "CRLF line ends" },
        { aHeader + "DATA;\n#1=DIRECTION('',());#2=DIRECTION('',());ENDSEC;END-ISO-10303-21;\n", true, 2,
          "ENDSEC on the line of the last record" },
        // Line ends mean nothing: CR alone, or none at all.
        { "ISO-10303-21;\rHEADER;\rENDSEC;\rDATA;\r#1=DIRECTION('',());\r#2=DIRECTION('',\r());\rENDSEC;\r"
          "END-ISO-10303-21;\r", true, 2, "CR line ends" },
        { "ISO-10303-21;HEADER;ENDSEC;DATA;#1=DIRECTION('',());#2=DIRECTION('',());ENDSEC;END-ISO-10303-21;", true, 2,
          "no line ends" },
        { "ISO-10303-21;HEADER;ENDSEC;/* data */DATA ;\n#1=DIRECTION('',());\nENDSEC;\nEND-ISO-10303-21;\n", true, 1,
          "DATA after a comment" },
        { aHeader + "DATA;\n#1=DIRECTION('',());\nENDSEC /* data */ ;\n/* end */ END-ISO-10303-21 ;", true, 1,
          "comments and spaces around the end" },
        // DATA only as a token of its own, followed by ";".
        { "ISO-10303-21;HEADER;ENDSEC;XDATA;\n#1=DIRECTION('',());\nENDSEC;\n", false, 0, "DATA inside a longer word" },
        { "ISO-10303-21;HEADER;ENDSEC;DATA_X;\n#1=DIRECTION('',());\nENDSEC;\n", false, 0, "DATA starting a longer word" },
        { "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION(('about the\nDATA;\nsection'),'2;1');\nENDSEC;\nDATA;\n"
          "#1=DIRECTION('',());\nENDSEC;\nEND-ISO-10303-21;\n", true, 1, "DATA; inside a header string" },
        { aHeader + "DATA;\n#1=DIRECTION('',());\nENDSEC;\nDATA;\n#2=DIRECTION('',());\nENDSEC;\nEND-ISO-10303-21;\n",
          true, 2, "two data sections" },
    };
    for (const Case& c : THE_CASES) {
        for (bool isConcurrent : { false, true }) {
            P21TestTools::LogCapture aLog;
            const P21TestTools::Parsed aParsed = P21TestTools::Parse (aSchema, c.myText, isConcurrent);
            EXPECT_EQ (aParsed.IsOk, c.myIsOk) << c.myWhat << "\n" << aLog.All();
            EXPECT_EQ (aParsed.Model->Size(), c.myCount) << c.myWhat;
            if (c.myIsOk) {
                EXPECT_EQ (aLog.All(), "") << c.myWhat;
            }
        }
    }

    // A missing file and an empty one give false.
    const std::string anEmpty = VeltoTest::TempDir() + "/empty.step";
    std::ofstream (anEmpty).close();
    for (const std::string& aPath : { VeltoTest::TempDir() + "/missing.step", anEmpty }) {
        std::shared_ptr<velto::internal::P21Base_Model> aModel = std::make_shared<velto::internal::P21Base_Model>();
        velto::internal::P21RM_BaseParser aParser (aModel, &aSchema.Drivers, &aSchema.CombinedBases,
                                                   P21TestSchema::ReaderParameters (true));
        EXPECT_FALSE (aParser.Parse (velto::Base_UTF16String (aPath.c_str()))) << aPath;
        EXPECT_EQ (aModel->Size(), 0u);
    }
}

// Instance numbers: one reader for records and references, and a number
// that does not fit in 64 bits names no instance.
TEST (P21_ParserTest, InstanceNumbers)
{
    struct Case { const char* myText; bool myIsRead; uint64_t myNumber; size_t myLength; };
    const Case THE_CASES[] = {
        { "12=", true, 12, 2 },
        { "18446744073709551615)", true, 18446744073709551615ull, 20 },
        { "18446744073709551616)", false, 0, 20 }, // one past the largest
        { "99999999999999999999999,", false, 0, 23 },
        { "=", false, 0, 0 },
        { "", false, 0, 0 },
    };
    for (const Case& c : THE_CASES) {
        const char* p = c.myText;
        uint64_t aNumber = 7;
        EXPECT_EQ (velto::internal::P21RM_RecordScanner::ReadNumber (p, c.myText + std::strlen (c.myText), aNumber), c.myIsRead)
            << c.myText;
        EXPECT_EQ (aNumber, c.myNumber) << c.myText;
        EXPECT_EQ (static_cast<size_t> (p - c.myText), c.myLength) << c.myText;
    }
}

// Hostile shapes of records stay linear and within the stack, in the
// parser and in the test schema's generic reader that the fuzz target uses.
TEST (P21_ParserTest, HostileRecordShapes)
{
    P21TestSchema::Schema aSchema;
    std::string aDeep = "#1=DEEP_THING(";
    aDeep.append (200000, '(');
    aDeep += "1.";
    aDeep.append (200000, ')');
    aDeep += ",2);\n#2=DIRECTION('',());";
    std::string aParts = "#1=(";
    for (int i = 0; i < 20000; ++i) {
        aParts += "PART_" + std::to_string (i % 50) + "(1,'a',#2)";
    }
    aParts += ");\n#2=DIRECTION('',());";
    for (const std::string& aRecords : { aDeep, aParts }) {
        const std::string aText = P21TestTools::File (aRecords);
        aSchema.AddUnknownKeywords (aText.data(), aText.size());
        const P21TestTools::Parsed aParsed = P21TestTools::Parse (aSchema, aText, true);
        EXPECT_TRUE (aParsed.IsOk);
        EXPECT_EQ (aParsed.Model->Size(), 2u);
    }

    // Many records under one number, and many forward references: the first
    // record of a number is kept, every reference resolves.
    std::string aDuplicates;
    for (int i = 0; i < 200000; ++i) {
        aDuplicates += "#1=DIRECTION('',(1.,0.,0.));\n";
    }
    std::string aForward;
    for (int i = 1; i <= 200000; ++i) {
        aForward += "#" + std::to_string (i) + "=VECTOR('',#" + std::to_string (i + 200000) + ",1.);\n";
    }
    for (int i = 1; i <= 200000; ++i) {
        aForward += "#" + std::to_string (i + 200000) + "=DIRECTION('',(1.,0.,0.));\n";
    }
    {
        P21TestTools::LogCapture aLog (velto::Base_Logger::ERROR);
        const P21TestTools::Parsed aParsed = P21TestTools::Parse (aSchema, P21TestTools::File (aDuplicates), true);
        EXPECT_TRUE (aParsed.IsOk);
        EXPECT_EQ (aParsed.Model->Size(), 1u);
    }
    const P21TestTools::Parsed aParsed = P21TestTools::Parse (aSchema, P21TestTools::File (aForward), true);
    EXPECT_TRUE (aParsed.IsOk);
    ASSERT_EQ (aParsed.Model->Size(), 400000u);
    const P21TestSchema::Vector& aLast = dynamic_cast<const P21TestSchema::Vector&> (*aParsed.Model->Find (200000));
    EXPECT_EQ (aLast.orientation.get(), aParsed.Model->Seek (400000));
}
