// The text record reader: what each form of the text becomes, and the
// line a malformed text is reported at.

#include <FBXTest.hxx>

#include <FBXBase_Error.hxx>
#include <FBXRM_ArrayDecoder.hxx>
#include <FBXRM_TextReader.hxx>

namespace FBXFile_TextTest {

using namespace FBXTest;

//! Records as "Name(values){children}", arrays as [type:count:first..].
std::string Dump (const FBXBase_Record& theRecord)
{
    std::string aText;
    for (const FBXBase_Record& aChild : theRecord.Children()) {
        aText += aChild.Name() + "(";
        for (size_t i = 0; i < aChild.NbValues(); ++i) {
            const FBXBase_Value& aValue = aChild.Value (i);
            aText += i ? "," : "";
            if (aValue.IsArray()) {
                aText += "[" + std::string (1, static_cast<char> (aValue.GetType())) + ":" + std::to_string (aValue.ArraySize());
                for (size_t k = 0; k < aValue.ArraySize(); ++k) {
                    aText += " " + Number (aValue.DoubleAt (k));
                }
                aText += "]";
            } else if (aValue.IsText()) {
                aText += "\"" + aValue.AsString() + "\"";
            } else if (aValue.GetType() == FBXBase_Value::Bool) {
                aText += std::string (1, static_cast<char> (aValue.AsInt()));
            } else {
                aText += Number (aValue.AsDouble());
            }
        }
        aText += ")";
        if (!aChild.Children().empty()) {
            aText += "{" + Dump (aChild) + "}";
        }
    }
    return aText;
}

//! The records of a text, or "error: <message>".
std::string Read (const std::string& theText)
{
    try {
        FBXBase_Record   aRoot;
        FBXRM_TextReader aReader (theText.data(), theText.size());
        if (!aReader.Read (aRoot, [] (double) { return true; })) {
            return "stopped";
        }
        FBXRM_ArrayDecoder::Decode (aRoot, true);
        return Dump (aRoot);
    } catch (const FBXBase_Error& anError) {
        return std::string ("error: ") + anError.what();
    }
}

TEST (FBXFile_TextTest, FormsOfTheText)
{
    struct Case
    {
        const char* myText;
        const char* myRecords;
    };
    const Case THE_CASES[] = {
        { "; comment\n\n  ; another\nA: 1, -2.5, \"x\"\n", "A(1,-2.5,\"x\")" },
        { "B:  {\n\tC: T\n\tD: Y\n}\n", "B(){C(T)D(Y)}" },
        { "M: 7, \"Model::Cube\", \"Mesh\" {\n}\n", "M(7,\"Model::Cube\",\"Mesh\")" },
        { "V: *3 {\n\ta: 1,2,\n\t3\n} \n", "V([i:3 1 2 3])" },
        { "V: *3 {\n\ta: 0.5,1e3,-1.#INF\n}\n", "V([d:3 0.5 1000 -inf])" },
        { "V: *1 {\n\ta: 4294967296\n}\n", "V([l:1 4294967296])" },
        { "V: *0 {\n}\n", "V([i:0])" },
        { "Content: ,\n \"ab\",\n \"cd\"\nNext: 1\n", "Content(\"ab\",\"cd\")Next(1)" },
        { "Q: \"say &quot;hi&quot;\"\n", "Q(\"say \"hi\"\")" },
        { "D: 1\n{\n\tE: 2\n}\n", "D(1){E(2)}" },
        { "E:\nF: +3\n", "E()F(3)" },
        { "C: \"OP\",1,2, \"DiffuseColor\"\n", "C(\"OP\",1,2,\"DiffuseColor\")" },
        { "N: 1.#IND\n", "N(nan)" },
        // Bare words that are numbers not finite are numbers, as "-inf" is,
        // so that the scene's checks see them; other words stay text.
        { "P: \"Lcl Scaling\", \"A\",1,nan,-inf\n", "P(\"Lcl Scaling\",\"A\",1,nan,-inf)" },
        { "P: inf,NaN,Infinity,-Infinity,infinite\n", "P(inf,nan,inf,-inf,\"infinite\")" },
        { "\xEF\xBB\xBFWithBom: 1\n", "WithBom(1)" },
    };
    // Files end with a block; each text is followed by an empty one.
    for (const Case& aCase : THE_CASES) {
        EXPECT_EQ (Read (std::string (aCase.myText) + "Z:  {\n}\n"), std::string (aCase.myRecords) + "Z()") << aCase.myText;
    }
}

TEST (FBXFile_TextTest, MillionsOfScalarsAreReadWhole)
{
    // One record of a million numbers, as some writers put lists: every
    // value read, in order, each a number of its own (16 bytes, not a copy
    // of a text's or an array's storage).
    std::string aText = "Record: ";
    for (int i = 0; i < 1000000; ++i) {
        aText += (i == 0 ? "" : ",") + std::to_string (i % 1000);
    }
    aText += "\nZ:  {\n}\n"; // files end with a block
    FBXBase_Record  aRoot;
    FBXRM_TextReader aReader (aText.data(), aText.size());
    ASSERT_TRUE (aReader.Read (aRoot, [] (double) { return true; }));
    ASSERT_EQ (aRoot.Children().size(), 2u);
    const FBXBase_Record& aRecord = aRoot.Children()[0];
    ASSERT_EQ (aRecord.NbValues(), 1000000u);
    EXPECT_EQ (aRecord.Value (999999).AsInt(), 999);
    EXPECT_LE (sizeof (FBXBase_Value), 16u);

    // Text and arrays keep their own storage through copies and moves.
    FBXBase_Value aName = FBXBase_Value::Text ("name");
    FBXBase_Value anArray = FBXBase_Value::Array (std::vector<double> { 1.0, 2.0 });
    const FBXBase_Value aCopy (aName), anArrayCopy (anArray);
    FBXBase_Value aMoved (std::move (aName));
    anArray = aCopy;
    EXPECT_EQ (aCopy.AsString(), "name");
    EXPECT_EQ (aMoved.AsString(), "name");
    EXPECT_EQ (anArray.AsString(), "name");
    EXPECT_EQ (*anArrayCopy.Doubles(), (std::vector<double> { 1.0, 2.0 }));
    EXPECT_EQ (aName.GetType(), FBXBase_Value::Empty);
}

TEST (FBXFile_TextTest, MalformedTextNamesItsLine)
{
    struct Case
    {
        const char* myText;
        const char* myError;
    };
    const Case THE_CASES[] = {
        { "A: 1 2\n", "',' is expected between the values of \"A\" on line 1" },
        { "A: 1\nB: \"open\n", "a quoted text is not closed on line 2" },
        { "A:  {\n\tB: 1\n", "the file ends inside a block on line 3" },
        { "A: 1\n}\n", "a block is closed that was never opened on line 2" },
        { "A 1\n", "':' is expected after \"A\" on line 1" },
        { "$: 1\n", "a record name is expected on line 1" },
        { "A: 1.2.3\n", "\"1.2.3\" is not a number on line 1" },
        { "A: @\n", "an unexpected character in the values of \"A\" on line 1" },
        { "V: *2 {\n\ta: 1,x\n}\n", "the array of \"V\" holds a value that is not a number" },
        { "V: *2 {\n\ta: 1,2\n", "an array is not closed" },
        { "V: *2 {\n\tb: 1\n}\n", "\"a:\" is expected in an array on line 2" },
        { "V: *x\n", "an array length is expected after '*' on line 1" },
        { "A:  {\n}\nConnections:", "the file ends with \"Connections\", not with a closed block" },
    };
    for (const Case& aCase : THE_CASES) {
        const std::string aResult = Read (aCase.myText);
        EXPECT_NE (aResult.find (aCase.myError), std::string::npos) << aCase.myText << "\n" << aResult;
        EXPECT_EQ (aResult.rfind ("error: ", 0), 0u) << aResult;
    }
}

} // namespace FBXFile_TextTest
