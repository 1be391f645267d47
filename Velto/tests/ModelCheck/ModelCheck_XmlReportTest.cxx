// The XML validity report of both checkers: structure against a schema the
// tests keep, names as they read back through xmllint, ids and sections.

#include <Velto/tests/common/VeltoTest.hxx>

#include <ModelCheck_BRepChecker.hxx>
#include <ModelCheck_ModelChecker.hxx>
#include <ModelCheck_TestShapes.hxx>
#include <ModelCheck_XmlReportGenerator.hxx>
#include <ModelCheck_XmlReportText.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Curve.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>
#include <gp_Pln.hxx>
#include <gp_Vec2d.hxx>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Checks the XML validity report end to end: a checker runs on a small model or shape, the
// generator takes its results with Generate and writes them with Dump, and xmllint reads the file
// back. This schema accepts two forms under one root, Summary with Details for the model checker
// and the shape and problem lists for the shape checker. Structure is tested against the schema
// and single values by XPath, so the tests depend on the xmllint tool and share files in the
// temporary folder. The last test needs no tool and checks the text filter alone.
const char THE_ModelCheck_XmlReportTest_Schema[] = R"XSD(<?xml version="1.0"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">
  <xs:element name="velto">
    <xs:complexType>
      <xs:choice>
        <xs:sequence>
          <xs:element name="Summary" type="summary"/>
          <xs:element name="Details" type="details"/>
        </xs:sequence>
        <xs:sequence>
          <xs:element name="shape-contents" type="contents" minOccurs="0"/>
          <xs:element name="tools" type="tools" minOccurs="0"/>
          <xs:element name="problematic-shapes" type="shapes"/>
          <xs:element name="problems" type="problems"/>
          <xs:element name="by-level" type="byLevel" minOccurs="0"/>
          <xs:element name="by-shape" type="byShape" minOccurs="0"/>
        </xs:sequence>
      </xs:choice>
      <xs:attribute name="format" type="xs:string" fixed="CAD Tornavell Model Validity Report" use="required"/>
      <xs:attribute name="version" type="xs:integer" fixed="100" use="required"/>
    </xs:complexType>
  </xs:element>
  <xs:complexType name="counted">
    <xs:attribute name="count" type="xs:nonNegativeInteger" use="required"/>
  </xs:complexType>
  <xs:complexType name="summary">
    <xs:sequence>
      <xs:element name="Error" type="counted"/>
      <xs:element name="Warning1" type="counted"/>
      <xs:element name="Warning2" type="counted"/>
      <xs:element name="Warning3" type="counted"/>
      <xs:element name="Warning4" type="counted"/>
    </xs:sequence>
  </xs:complexType>
  <xs:complexType name="details">
    <xs:sequence>
      <xs:element name="Error" type="codes" minOccurs="0"/>
      <xs:element name="Warning1" type="codes" minOccurs="0"/>
      <xs:element name="Warning2" type="codes" minOccurs="0"/>
      <xs:element name="Warning3" type="codes" minOccurs="0"/>
      <xs:element name="Warning4" type="codes" minOccurs="0"/>
    </xs:sequence>
  </xs:complexType>
  <xs:complexType name="codes">
    <xs:sequence>
      <xs:element name="InvalidRootType" type="objects" minOccurs="0"/>
      <xs:element name="InvalidAttributeType" type="objects" minOccurs="0"/>
      <xs:element name="InvalidChildType" type="objects" minOccurs="0"/>
      <xs:element name="InvalidOccurence" type="objects" minOccurs="0"/>
      <xs:element name="EmptyContent" type="objects" minOccurs="0"/>
      <xs:element name="InvalidRepresentation" type="objects" minOccurs="0"/>
    </xs:sequence>
  </xs:complexType>
  <xs:complexType name="objects">
    <xs:sequence>
      <xs:element name="object" maxOccurs="unbounded">
        <xs:complexType>
          <xs:attribute name="name" type="xs:string" use="required"/>
        </xs:complexType>
      </xs:element>
    </xs:sequence>
    <xs:attribute name="count" type="xs:positiveInteger" use="required"/>
  </xs:complexType>
  <xs:complexType name="contents">
    <xs:sequence>
      <xs:element name="topology">
        <xs:complexType>
          <xs:sequence>
            <xs:element name="body" type="counted"/>
            <xs:element name="solid" type="counted"/>
            <xs:element name="shell" type="counted"/>
            <xs:element name="face" type="counted"/>
            <xs:element name="wire" type="counted"/>
            <xs:element name="edge" type="counted"/>
            <xs:element name="vertex" type="counted"/>
          </xs:sequence>
        </xs:complexType>
      </xs:element>
      <xs:element name="surfaces">
        <xs:complexType>
          <xs:sequence>
            <xs:element name="plane" type="counted"/>
            <xs:element name="cylinder" type="counted"/>
            <xs:element name="cone" type="counted"/>
            <xs:element name="sphere" type="counted"/>
            <xs:element name="torus" type="counted"/>
            <xs:element name="linear-extrusion" type="counted"/>
            <xs:element name="revolution" type="counted"/>
            <xs:element name="bezier" type="counted"/>
            <xs:element name="b-spline" type="counted"/>
            <xs:element name="offset" type="counted"/>
            <xs:element name="trimmed" type="counted"/>
          </xs:sequence>
        </xs:complexType>
      </xs:element>
      <xs:element name="curves">
        <xs:complexType>
          <xs:sequence>
            <xs:element name="line" type="counted"/>
            <xs:element name="circle" type="counted"/>
            <xs:element name="ellipse" type="counted"/>
            <xs:element name="hyperbola" type="counted"/>
            <xs:element name="parabola" type="counted"/>
            <xs:element name="bezier" type="counted"/>
            <xs:element name="b-spline" type="counted"/>
            <xs:element name="offset" type="counted"/>
            <xs:element name="trimmed" type="counted"/>
          </xs:sequence>
        </xs:complexType>
      </xs:element>
    </xs:sequence>
  </xs:complexType>
  <xs:simpleType name="continuity">
    <xs:restriction base="xs:string">
      <xs:enumeration value="C0"/><xs:enumeration value="G1"/><xs:enumeration value="C1"/><xs:enumeration value="G2"/>
      <xs:enumeration value="C2"/><xs:enumeration value="C3"/><xs:enumeration value="CN"/>
    </xs:restriction>
  </xs:simpleType>
  <xs:simpleType name="flag">
    <xs:restriction base="xs:string"><xs:enumeration value="T"/><xs:enumeration value="F"/></xs:restriction>
  </xs:simpleType>
  <xs:simpleType name="pair">
    <xs:restriction>
      <xs:simpleType><xs:list itemType="xs:double"/></xs:simpleType>
      <xs:length value="2"/>
    </xs:restriction>
  </xs:simpleType>
  <xs:simpleType name="triple">
    <xs:restriction>
      <xs:simpleType><xs:list itemType="xs:double"/></xs:simpleType>
      <xs:length value="3"/>
    </xs:restriction>
  </xs:simpleType>
  <xs:simpleType name="problemId">
    <xs:restriction base="xs:string"><xs:pattern value="[0-9]+_[1-9][0-9]*"/></xs:restriction>
  </xs:simpleType>
  <xs:simpleType name="problemIds">
    <xs:list itemType="problemId"/>
  </xs:simpleType>
  <xs:simpleType name="ids">
    <xs:list itemType="xs:nonNegativeInteger"/>
  </xs:simpleType>
  <xs:complexType name="tools">
    <xs:sequence>
      <xs:element name="tool" minOccurs="0" maxOccurs="6">
        <xs:complexType>
          <xs:attribute name="type" use="required">
            <xs:simpleType>
              <xs:restriction base="xs:string">
                <xs:enumeration value="continuity"/><xs:enumeration value="intersection"/><xs:enumeration value="overlap"/>
                <xs:enumeration value="size"/><xs:enumeration value="tolerance"/><xs:enumeration value="topology"/>
              </xs:restriction>
            </xs:simpleType>
          </xs:attribute>
          <xs:attribute name="surface" type="continuity"/>
          <xs:attribute name="curve" type="continuity"/>
          <xs:attribute name="control-points" type="xs:nonNegativeInteger"/>
          <xs:attribute name="allowed-overlap" type="xs:double"/>
          <xs:attribute name="wire-diag" type="xs:double"/>
          <xs:attribute name="edge-diag" type="xs:double"/>
          <xs:attribute name="threshold" type="xs:double"/>
          <xs:attribute name="use-same-param" type="flag"/>
        </xs:complexType>
      </xs:element>
    </xs:sequence>
  </xs:complexType>
  <xs:complexType name="shapes">
    <xs:sequence>
      <xs:element name="shape" minOccurs="0" maxOccurs="unbounded">
        <xs:complexType>
          <xs:attribute name="id" type="xs:positiveInteger" use="required"/>
          <xs:attribute name="type" use="required">
            <xs:simpleType>
              <xs:restriction base="xs:string">
                <xs:enumeration value="compound"/><xs:enumeration value="compsolid"/><xs:enumeration value="solid"/>
                <xs:enumeration value="shell"/><xs:enumeration value="face"/><xs:enumeration value="wire"/>
                <xs:enumeration value="edge"/><xs:enumeration value="vertex"/>
              </xs:restriction>
            </xs:simpleType>
          </xs:attribute>
        </xs:complexType>
      </xs:element>
    </xs:sequence>
    <xs:attribute name="count" type="xs:nonNegativeInteger" use="required"/>
  </xs:complexType>
  <xs:complexType name="problems">
    <xs:sequence>
      <xs:element name="problem" minOccurs="0" maxOccurs="unbounded">
        <xs:complexType>
          <xs:choice>
            <xs:element name="details">
              <xs:complexType>
                <xs:attribute name="req-size" type="xs:double"/>
                <xs:attribute name="actual-size" type="xs:double"/>
                <xs:attribute name="stored-toler" type="xs:double"/>
                <xs:attribute name="req-toler" type="xs:double"/>
                <xs:attribute name="continuity" type="continuity"/>
                <xs:attribute name="source">
                  <xs:simpleType>
                    <xs:restriction base="xs:string">
                      <xs:enumeration value="surface"/><xs:enumeration value="curve"/><xs:enumeration value="pcurve"/>
                      <xs:enumeration value="Undefined"/>
                    </xs:restriction>
                  </xs:simpleType>
                </xs:attribute>
                <xs:attribute name="reason">
                  <xs:simpleType>
                    <xs:restriction base="xs:string">
                      <xs:enumeration value="bad-edges-orientation"/><xs:enumeration value="bad-wires-orientation"/>
                      <xs:enumeration value="codirectional-edges"/><xs:enumeration value="no-geometry"/>
                      <xs:enumeration value="no-subshapes"/><xs:enumeration value="not-closed"/>
                      <xs:enumeration value="repeating-subshape"/>
                    </xs:restriction>
                  </xs:simpleType>
                </xs:attribute>
                <xs:attribute name="edge-ids" type="ids"/>
                <xs:attribute name="subshape-id" type="xs:nonNegativeInteger"/>
              </xs:complexType>
            </xs:element>
            <xs:element name="point" maxOccurs="unbounded">
              <xs:complexType><xs:attribute name="coord" type="triple" use="required"/></xs:complexType>
            </xs:element>
            <xs:element name="segment" maxOccurs="unbounded">
              <xs:complexType>
                <xs:attribute name="face-id" type="xs:nonNegativeInteger"/>
                <xs:attribute name="curve-params" type="pair"/>
                <xs:attribute name="pcurve-params" type="pair"/>
                <xs:attribute name="stored-toler" type="xs:double"/>
                <xs:attribute name="req-toler" type="xs:double"/>
                <xs:attribute name="edge1-id" type="xs:nonNegativeInteger"/>
                <xs:attribute name="edge2-id" type="xs:nonNegativeInteger"/>
                <xs:attribute name="edge1-params" type="pair"/>
                <xs:attribute name="edge2-params" type="pair"/>
                <xs:attribute name="req-dist" type="xs:double"/>
                <xs:attribute name="min-dist" type="xs:double"/>
              </xs:complexType>
            </xs:element>
          </xs:choice>
          <xs:attribute name="id" type="problemId" use="required"/>
          <xs:attribute name="type" use="required">
            <xs:simpleType>
              <xs:restriction base="xs:string">
                <xs:enumeration value="continuity"/><xs:enumeration value="intersection"/><xs:enumeration value="overlap"/>
                <xs:enumeration value="size"/><xs:enumeration value="tolerance"/><xs:enumeration value="topology"/>
              </xs:restriction>
            </xs:simpleType>
          </xs:attribute>
        </xs:complexType>
      </xs:element>
    </xs:sequence>
    <xs:attribute name="count" type="xs:nonNegativeInteger" use="required"/>
  </xs:complexType>
  <xs:complexType name="runs">
    <xs:sequence>
      <xs:element name="shape" maxOccurs="unbounded">
        <xs:complexType>
          <xs:attribute name="shape-id" type="xs:positiveInteger" use="required"/>
          <xs:attribute name="problem-ids" type="problemIds" use="required"/>
        </xs:complexType>
      </xs:element>
    </xs:sequence>
    <xs:attribute name="count" type="xs:positiveInteger" use="required"/>
  </xs:complexType>
  <xs:complexType name="level">
    <xs:sequence>
      <xs:element name="continuity" type="runs" minOccurs="0"/>
      <xs:element name="intersection" type="runs" minOccurs="0"/>
      <xs:element name="overlap" type="runs" minOccurs="0"/>
      <xs:element name="size" type="runs" minOccurs="0"/>
      <xs:element name="tolerance" type="runs" minOccurs="0"/>
      <xs:element name="topology" type="runs" minOccurs="0"/>
    </xs:sequence>
    <xs:attribute name="count" type="xs:nonNegativeInteger" use="required"/>
  </xs:complexType>
  <xs:complexType name="byLevel">
    <xs:sequence>
      <xs:element name="error" type="level"/>
      <xs:element name="warning1" type="level"/>
      <xs:element name="warning2" type="level"/>
      <xs:element name="warning3" type="level"/>
      <xs:element name="warning4" type="level"/>
    </xs:sequence>
  </xs:complexType>
  <xs:complexType name="byShape">
    <xs:sequence>
      <xs:element name="shape" minOccurs="0" maxOccurs="unbounded">
        <xs:complexType>
          <xs:attribute name="shape-id" type="xs:positiveInteger" use="required"/>
          <xs:attribute name="problem-ids" type="problemIds" use="required"/>
        </xs:complexType>
      </xs:element>
    </xs:sequence>
  </xs:complexType>
</xs:schema>
)XSD";

// Collects everything the command prints through a pipe. Error output is merged in because xmllint
// writes its validation verdict and its messages there. The exit status is dropped, so callers
// judge by the text; if the pipe can't be opened the result is an empty string.
std::string ModelCheck_XmlReportTest_Run (const std::string& theCommand)
{
    std::string aText;
    if (FILE* aPipe = ::popen ((theCommand + " 2>&1").c_str(), "r")) {
        char aBuffer[4096];
        // Reads in blocks until fread returns 0, which means end of output. The size is passed to
        // append because the buffer isn't null-terminated.
        for (size_t aSize; (aSize = std::fread (aBuffer, 1, sizeof (aBuffer), aPipe)) > 0;) {
            aText.append (aBuffer, aSize);
        }
        ::pclose (aPipe);
    }
    return aText;
}

//! The report file well-formed and valid against the kept schema.
void ModelCheck_XmlReportTest_Validate (const std::string& thePath)
{
    const std::string aSchema = VeltoTest::TempDir() + "/report.xsd";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // schema before xmllint opens it. With a named stream the tool could read a file that is still
    // partly in the buffer.
    std::ofstream (aSchema) << THE_ModelCheck_XmlReportTest_Schema;
    // Well-formedness is checked on its own first, by exit status, so a broken file can be told
    // from one that only breaks the schema. The path stands in single quotes for the shell, so it
    // must not contain a single quote itself.
    EXPECT_EQ (std::system (("xmllint --noout '" + thePath + "' >/dev/null 2>&1").c_str()), 0) << thePath;
    const std::string anOut = ModelCheck_XmlReportTest_Run ("xmllint --noout --schema '" + aSchema + "' '" + thePath + "'");
    // On success xmllint prints the file name followed by "validates", on failure "fails to
    // validate". The second doesn't contain the first because the final s is absent, so searching
    // for the word is enough. The whole output becomes the failure message.
    EXPECT_NE (anOut.find ("validates"), std::string::npos) << anOut;
}

// Evaluates one XPath expression and returns the result as text, numbers included, which is why
// callers compare with strings such as "5". The expression is put in single quotes for the shell,
// so string literals inside it have to use double quotes. If xmllint fails, its error message is
// returned and shows up in the failed comparison.
std::string ModelCheck_XmlReportTest_XPath (const std::string& thePath, const std::string& theExpression)
{
    std::string aText = ModelCheck_XmlReportTest_Run ("xmllint --xpath '" + theExpression + "' '" + thePath + "'");
    // Drops the single line end that xmllint may add after the result, so expected values can be
    // written without it. Only one is removed; further line ends would belong to the value.
    if (!aText.empty() && aText.back() == '\n') {
        aText.pop_back();
    }
    return aText;
}

// Gives the report tests a common precondition, the presence of xmllint. A skip raised in SetUp
// keeps the test body from running, so a machine without the tool shows skipped tests and not a
// row of failed queries.
class ModelCheck_XmlReportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (std::system ("xmllint --version >/dev/null 2>&1") != 0) {
            GTEST_SKIP() << "xmllint is not installed";
        }
    }
};

TEST_F (ModelCheck_XmlReportTest, ModelCheckerReports)
{
    const std::string aPath = VeltoTest::TempDir() + "/model.xml";
    // A file left by an earlier run would make the check for a missing file below fail, so it is
    // removed first.
    std::remove (aPath.c_str());
    velto::ModelCheck_XmlReportGenerator aReport (aPath.c_str());
    // Dump before any Generate has nothing to write: it must return false and must not leave an
    // empty file behind.
    EXPECT_FALSE (aReport.Dump());
    EXPECT_FALSE (std::ifstream (aPath).good());

    // Nothing recorded: five zero counts, no details.
    velto::ModelCheck_ModelChecker aClean;
    EXPECT_TRUE (aClean.Check (velto::ModelData_Model()));
    // The same generator serves both checkers in this test. Each Generate has to replace the
    // former content and each Dump has to overwrite the file, or the counts queried later would
    // mix two runs.
    ASSERT_TRUE (aReport.Generate (aClean));
    ASSERT_TRUE (aReport.Dump());
    ModelCheck_XmlReportTest_Validate (aPath);
    // Summary lists all five severities even when their count is 0, while Details has an element
    // only for a severity with entries. That is why the schema makes the children of Details
    // optional but not those of Summary.
    EXPECT_EQ (ModelCheck_XmlReportTest_XPath (aPath, "count(/velto/Summary/*[@count=\"0\"])"), "5");
    EXPECT_EQ (ModelCheck_XmlReportTest_XPath (aPath, "count(/velto/Details/*)"), "0");
    EXPECT_EQ (ModelCheck_XmlReportTest_XPath (aPath, "string(/velto/@version)"), "100");

    // An instance checked as a top element, named with a sharp s and a
    // control character; a part without representations and without name.
    velto::ModelCheck_ModelChecker aChecker;
    // The initialized tag gives a part that exists but has neither name nor representations, as
    // opposed to a null one. It is what triggers the EmptyContent entry queried below.
    const velto::ModelData_Part    aNameless (velto::ModelData_BaseObject::initialized {});
    // The literal is split before the "e" because a hex escape takes as many hex digits as follow:
    // without the split, the e would be read as part of the escape after 9f. The markup characters
    // at the end test escaping, since they would break the file if written raw.
    const velto::ModelData_Instance anInstance (aNameless, velto::Base_UTF16String ("Gr\xc3\xb6\xc3\x9f" "e\x01 <&>"));
    // Check returns false here because an instance isn't accepted as a top element. The checker
    // still goes on to the part below it, so one run yields one Error and one Warning3.
    EXPECT_FALSE (aChecker.Check (anInstance));
    ASSERT_TRUE (aReport.Generate (aChecker));
    ASSERT_TRUE (aReport.Dump());
    ModelCheck_XmlReportTest_Validate (aPath);
    EXPECT_EQ (ModelCheck_XmlReportTest_XPath (aPath, "string(/velto/Summary/Error/@count)"), "1");
    EXPECT_EQ (ModelCheck_XmlReportTest_XPath (aPath, "string(/velto/Summary/Warning3/@count)"), "1");
    // The umlaut and the sharp s come back unchanged, and the markup characters are unescaped
    // again by the reader. The control character 0x01 can't appear in XML 1.0 even when escaped,
    // so it is expected as U+FFFD, the bytes ef bf bd.
    EXPECT_EQ (ModelCheck_XmlReportTest_XPath (aPath, "string(/velto/Details/Error/InvalidRootType/object/@name)"),
               "Gr\xc3\xb6\xc3\x9f" "e\xef\xbf\xbd <&>");
    // An object without a name is listed under a type name in the mangled form of the Itanium C++
    // ABI, here that of the base class and not of the part. The expected text therefore depends on
    // the compiler's ABI.
    EXPECT_EQ (ModelCheck_XmlReportTest_XPath (aPath, "string(/velto/Details/Warning3/EmptyContent/object/@name)"),
               "N5velto20ModelData_BaseObjectE");

    // A file name in UTF-8 names that file; a folder that is not there or a
    // full device is a failed dump.
    const std::string anUtf8 = VeltoTest::TempDir() + "/Bericht-Gr\xc3\xb6\xc3\x9f" "e.xml";
    velto::ModelCheck_XmlReportGenerator anUtf8Report (anUtf8.c_str());
    ASSERT_TRUE (anUtf8Report.Generate (aChecker));
    EXPECT_TRUE (anUtf8Report.Dump());
    EXPECT_TRUE (std::ifstream (anUtf8).good());
    // The two targets fail at different moments. The missing folder already prevents opening the
    // file, while /dev/full on Linux opens normally and refuses the data when it is written out.
    // Dump must therefore report write and flush errors too, not only a failed open.
    for (const std::string& aBad : { VeltoTest::TempDir() + "/missing/report.xml", std::string ("/dev/full") }) {
        velto::ModelCheck_XmlReportGenerator aFailing (aBad.c_str());
        ASSERT_TRUE (aFailing.Generate (aChecker));
        EXPECT_FALSE (aFailing.Dump()) << aBad;
    }
}

TEST_F (ModelCheck_XmlReportTest, BRepCheckerReports)
{
    // A compound with something for most tools: an open solid, a bow tie, a
    // folded wire, a box with a vertex moved off its edges and one with a
    // curve moved off its face.
    BRep_Builder    aBuilder;
    TopoDS_Compound aCompound;
    aBuilder.MakeCompound (aCompound);
    aBuilder.Add (aCompound, ModelCheckTest::OpenSolid());
    // The last argument closes the polygon. Its first edge runs from (0, 0) to (10, 10) and its
    // third from (10, 0) to (0, 10), so they cross at (5, 5), inside both edges and away from any
    // vertex.
    BRepBuilderAPI_MakePolygon aPolygon (gp_Pnt (0, 0, 0), gp_Pnt (10, 10, 0), gp_Pnt (10, 0, 0), gp_Pnt (0, 10, 0), true);
    aBuilder.Add (aCompound, BRepBuilderAPI_MakeFace (gp_Pln(), aPolygon.Wire()).Face());
    // Two separate edges cover the same 10 unit line in opposite directions, so they overlap over
    // their full length. The wire lies at z = 50, which keeps it clear of the bow tie at z = 0.
    TopoDS_Wire aFolded;
    aBuilder.MakeWire (aFolded);
    aBuilder.Add (aFolded, BRepBuilderAPI_MakeEdge (gp_Pnt (0, 0, 50), gp_Pnt (10, 0, 50)).Edge());
    aBuilder.Add (aFolded, BRepBuilderAPI_MakeEdge (gp_Pnt (10, 0, 50), gp_Pnt (0, 0, 50)).Edge());
    aBuilder.Add (aCompound, aFolded);
    {
        const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (gp_Pnt (100, 0, 0), 1., 1., 1.).Shape();
        TopExp_Explorer    aVertex (aBox, TopAbs_VERTEX);
        // Moves the vertex 1e-3 along z while passing a tolerance of 1e-7, so the edges that meet
        // there end far outside it. The builder changes the data shared by all copies of the
        // vertex, so the box is altered although its handle is const.
        aBuilder.UpdateVertex (TopoDS::Vertex (aVertex.Current()),
                               BRep_Tool::Pnt (TopoDS::Vertex (aVertex.Current())).Translated (gp_Vec (0., 0., 1e-3)), 1e-7);
        aBuilder.Add (aCompound, aBox);
    }
    {
        const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (gp_Pnt (200, 0, 0), 1., 1., 1.).Shape();
        const TopoDS_Face  aFace = TopoDS::Face (TopExp_Explorer (aBox, TopAbs_FACE).Current());
        const TopoDS_Edge  anEdge = TopoDS::Edge (TopExp_Explorer (aFace, TopAbs_EDGE).Current());
        double             aFirst = 0., aLast = 0.;
        // Besides the curve, this call fills the parameter range of the edge on the face. The
        // range is kept because it has to be set again after the curve is replaced.
        const Handle (Geom2d_Curve) aPCurve = BRep_Tool::CurveOnSurface (anEdge, aFace, aFirst, aLast);
        // Translated returns a moved copy typed as general geometry, hence the cast back to a
        // curve. On a planar face the surface parameters are lengths, so 0.01 in both directions
        // puts the curve about 0.014 away from the edge's 3D curve, while the edge keeps its old
        // tolerance.
        aBuilder.UpdateEdge (anEdge, Handle (Geom2d_Curve)::DownCast (aPCurve->Translated (gp_Vec2d (0.01, 0.01))), aFace,
                             BRep_Tool::Tolerance (anEdge));
        // Gives the replaced curve the range read from the former one, so only its position
        // differs and not the part of it that the edge uses.
        aBuilder.Range (anEdge, aFace, aFirst, aLast);
        aBuilder.Add (aCompound, aBox);
    }

    velto::ModelCheck_BRepChecker::Options anOptions;
    // This option is visible in the report as the use-same-param flag of the tolerance tool, which
    // a query below expects to be "T".
    anOptions.UseSameParam (true);
    velto::ModelCheck_BRepChecker aChecker (anOptions);
    // Check returns true here although the compound is full of problems; what was found is told by
    // HasProblems. This differs from the model checker above, whose Check returns false for an
    // invalid object.
    ASSERT_TRUE (aChecker.Check (aCompound));
    ASSERT_TRUE (aChecker.HasProblems());

    const std::string                    aPath = VeltoTest::TempDir() + "/brep.xml";
    velto::ModelCheck_XmlReportGenerator aReport (aPath.c_str());
    ASSERT_TRUE (aReport.Generate (aChecker));
    ASSERT_TRUE (aReport.Dump());
    ModelCheck_XmlReportTest_Validate (aPath);
    // Every query starts xmllint anew on the file at aPath, so the same lambda can be used after
    // each later Dump and sees the latest report.
    const auto aQuery = [&aPath] (const std::string& theExpression) { return ModelCheck_XmlReportTest_XPath (aPath, theExpression); };
    EXPECT_EQ (aQuery ("name(/velto/*[1])"), "shape-contents");
    // The three solids are the open solid and the two boxes. The bow tie is a lone face and the
    // folded wire a lone wire, so neither adds to the count.
    EXPECT_EQ (aQuery ("string(/velto/shape-contents/topology/solid/@count)"), "3");
    // Six is also the upper limit the schema sets for tool elements, one for each of its six tool
    // types. The compound isn't expected to give a problem for each of them, yet all are listed.
    EXPECT_EQ (aQuery ("count(/velto/tools/tool)"), "6");
    EXPECT_EQ (aQuery ("string(/velto/tools/tool[@type=\"tolerance\"]/@use-same-param)"), "T");
    // The test sets no overlap limit, so this pins the default option value as well as the way it
    // is printed, without decimals.
    EXPECT_EQ (aQuery ("string(/velto/tools/tool[@type=\"overlap\"]/@allowed-overlap)"), "40");
    // Only these four types are required. Size and continuity are left out because the compound
    // isn't built to provoke them.
    for (const char* aType : { "topology", "intersection", "overlap", "tolerance" }) {
        EXPECT_NE (aQuery (std::string ("count(/velto/problems/problem[@type=\"") + aType + "\"])"), "0") << aType;
    }
    // Problem ids count from 1 per shape; both indexes use them.
    const std::string aShapeId = aQuery ("string(/velto/problematic-shapes/shape[1]/@id)");
    EXPECT_EQ (aQuery ("string(/velto/problems/problem[1]/@id)"), aShapeId + "_1");
    EXPECT_EQ (aQuery ("count(/velto/problems/problem)"), aQuery ("string(/velto/problems/@count)"));
    // A tolerance problem may be described by segments or by details but never by both at once.
    // The next query makes sure that the segment form really occurs, since a count of 0 alone
    // would also hold for a report without tolerance problems.
    EXPECT_EQ (aQuery ("count(/velto/problems/problem[@type=\"tolerance\"][segment][details])"), "0");
    EXPECT_NE (aQuery ("count(/velto/problems/problem[@type=\"tolerance\"][segment])"), "0");
    // The by-shape index has one entry per problematic shape, however many problems that shape
    // has.
    EXPECT_EQ (aQuery ("count(/velto/by-shape/shape)"), aQuery ("string(/velto/problematic-shapes/@count)"));
    // The level counts add up to the number of problems, so a problem counted under two levels, or
    // under none, would upset the sum.
    EXPECT_EQ (aQuery ("sum(/velto/by-level/*/@count)"), aQuery ("string(/velto/problems/@count)"));

    // Mask 0: the two lists only.
    aReport.SetBRepCheckerMode (0);
    ASSERT_TRUE (aReport.Generate (aChecker));
    ASSERT_TRUE (aReport.Dump());
    ModelCheck_XmlReportTest_Validate (aPath);
    EXPECT_EQ (aQuery ("count(/velto/*)"), "2");

    // Nothing found: empty lists, five empty levels, an empty by-shape.
    velto::ModelCheck_BRepChecker aClean;
    ASSERT_TRUE (aClean.Check (BRepPrimAPI_MakeBox (1., 2., 3.).Shape()));
    // The mode is still 0 from the step before and has to be raised again, or the by-level section
    // queried below would be absent. 15 sets the four lowest bits, and the schema has four
    // optional sections.
    aReport.SetBRepCheckerMode (15);
    ASSERT_TRUE (aReport.Generate (aClean));
    ASSERT_TRUE (aReport.Dump());
    ModelCheck_XmlReportTest_Validate (aPath);
    EXPECT_EQ (aQuery ("string(/velto/problems/@count)"), "0");
    // The condition not(*) also demands that a level has no child elements, so a tool element with
    // an empty list would fail the test even if the count were 0.
    EXPECT_EQ (aQuery ("count(/velto/by-level/*[@count=\"0\"][not(*)])"), "5");
    EXPECT_EQ (aQuery ("count(/velto/by-shape/*)"), "0");
}

// Uses TEST and not the fixture because the filter is called directly, so this runs on machines
// without xmllint too.
TEST (ModelCheck_XmlReportTextTest, PrintableText)
{
    // Pairs of input and expected output. Tab and line feed stay since XML allows them. A lone
    // continuation byte and a lead byte cut off by the end of the text give one U+FFFD each. The
    // bytes ef bf be are well-formed UTF-8 for U+FFFE, which XML forbids, so they give one mark;
    // ed a0 80 would encode a surrogate, which isn't valid UTF-8, so each of its three bytes gives
    // its own. The four-byte character passes unchanged.
    const struct
    {
        const char* myIn;
        const char* myOut;
    } aCases[] = {
        { "plain", "plain" },
        { "Gr\xc3\xb6\xc3\x9f" "e", "Gr\xc3\xb6\xc3\x9f" "e" },
        { "a\x01" "b\tc\n", "a\xef\xbf\xbd" "b\tc\n" },
        { "\x80", "\xef\xbf\xbd" },
        { "\xc3", "\xef\xbf\xbd" },
        { "\xef\xbf\xbe", "\xef\xbf\xbd" },
        { "\xed\xa0\x80", "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd" },
        { "\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80" },
    };
    for (const auto& aCase : aCases) {
        // The result is wrapped in a std::string so that the texts are compared; two plain char
        // pointers would be compared by address.
        EXPECT_EQ (std::string (velto::internal::ModelCheck_XmlReportText::Printable (aCase.myIn).c_str()), aCase.myOut) << aCase.myIn;
    }
}

} // namespace
