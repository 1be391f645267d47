// The length unit of the Global section, read by the kit as by the kernel's
// reader: a 10 x 10 surface has the same area in millimetres whatever its
// unit flag and unit name say, but for the mile and for a file whose only
// word on its unit is a name IGES does not define.

#include <IGESTest_Occt.hxx>

#include <Velto/tests/common/VeltoLogCapture.hxx>
#include <Velto/tests/common/VeltoTest.hxx>

#include <IGES_Reader.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_ShapeConverter.hxx>

#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <TopoDS_Shape.hxx>

#include <cmath>
#include <fstream>
#include <string>

namespace IGESOracle_UnitsTestLocal {

//! A file of one untrimmed bilinear surface (type 128) spanning 10 x 10
//! file units; theUnits is Global parameters 14 and 15 ("3,2HIN").
std::string SquareFile (const std::string& theUnits)
{
    IGESTest::FileBuilder aBuilder;
    aBuilder.Global ("1H,,1H;,4Htest,8Htest.igs,4Htest,3H1.0,32,38,6,308,15,4Htest,1.0," + theUnits
                     + ",1,0.02,15H20200101.000000,0.001,100.0,,,11,0,15H20200101.000000;");
    aBuilder.Add (128, 0, "128,1,1,1,1,0,0,1,0,0,0.,0.,1.,1.,0.,0.,1.,1.,1.,1.,1.,1.,0.,0.,0.,10.,0.,0.,"
                          "0.,10.,0.,10.,10.,0.,0.,1.,0.,1.;");
    return aBuilder.Text();
}

double Area (const TopoDS_Shape& theShape)
{
    GProp_GProps anArea;
    BRepGProp::SurfaceProperties (theShape, anArea);
    return anArea.Mass();
}

struct UnitCase
{
    const char* Units;       //!< Global parameters 14 and 15
    double      Millimetres; //!< of one file unit
    const char* Warning;     //!< a part of the warning logged, or null
    bool        IsAsKernel;  //!< the kernel's reader gives the same area
};

TEST (IGESOracle_Units, AreaAsTheKernelReadsIt)
{
    const UnitCase THE_CASES[] = {
        // The flag decides, whatever the name says.
        { "1,2HIN", 25.4, nullptr, true },
        { "2,2HIN", 1.0, nullptr, true },
        { "6,2HMM", 1000.0, nullptr, true },
        // The mile of flag 5 and of its name is 1,609,000 mm, not the kernel's 1,609,344.
        { "5,2HMI", 1609000.0, nullptr, false },
        // Flag 3: the name decides.
        { "3,2HIN", 25.4, nullptr, true },
        { "3,4HINCH", 25.4, nullptr, true },
        { "3,2HMM", 1.0, nullptr, true },
        { "3,2HFT", 304.8, nullptr, true },
        { "3,2HMI", 1609000.0, nullptr, false },
        { "3,1HM", 1000.0, nullptr, true },
        { "3,2HKM", 1000000.0, nullptr, true },
        { "3,3HMIL", 0.0254, nullptr, true },
        { "3,2HUM", 0.001, nullptr, true },
        { "3,2HCM", 10.0, nullptr, true },
        { "3,3HUIN", 0.0000254, nullptr, true },
        // No flag: the name when there is one, else the inch, the IGES
        // default; so for flag 3 without a name.
        { ",", 25.4, nullptr, true },
        { "0,", 25.4, nullptr, true },
        { ",2HFT", 304.8, nullptr, true },
        { ",2HMM", 1.0, nullptr, true },
        { "3,", 25.4, "names no unit", true },
        // A name IGES does not define keeps the millimetre (the kernel reads
        // nothing of such a file when it has no flag either).
        { "3,5HPARSC", 1.0, "which IGES does not define", true },
        { ",5HPARSC", 1.0, "which IGES does not define", false },
    };
    IGESTest::SilenceKernel();
    const std::string aDir = VeltoTest::TempDir();
    int aNumber = 0;
    for (const UnitCase& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.Units);
        const std::string aPath = aDir + "/units" + std::to_string (++aNumber) + ".igs";
        std::ofstream (aPath, std::ios::binary) << SquareFile (aCase.Units);
        const double anExpected = 100. * aCase.Millimetres * aCase.Millimetres;

        velto::IGES_Reader aReader;
        velto::ModelData_Model aModel ((velto::Base_UTF16String()));
        {
            VeltoTest::LogCapture aLog (velto::Base_Logger::WARNING);
            ASSERT_TRUE (aReader.ReadFile (velto::Base_UTF16String (aPath.c_str())));
            EXPECT_EQ (aLog.Count ("unit"), aCase.Warning ? 1u : 0u) << aLog.All();
            if (aCase.Warning) {
                EXPECT_EQ (aLog.Count (aCase.Warning), 1u) << aLog.All();
            }
        }
        ASSERT_TRUE (aReader.Transfer (aModel));
        const double anOurs = Area (velto::ModelData_ShapeConverter::Convert (aModel));
        EXPECT_NEAR (anOurs, anExpected, 1e-9 * anExpected);

        IGESControl_Reader aKernel;
        ASSERT_EQ (aKernel.ReadFile (aPath.c_str()), IFSelect_RetDone);
        aKernel.TransferRoots();
        const double aKernelArea = Area (aKernel.OneShape());
        if (aCase.IsAsKernel) {
            EXPECT_NEAR (anOurs, aKernelArea, 1e-9 * anExpected);
        } else {
            EXPECT_GT (std::fabs (anOurs - aKernelArea), 1e-6 * anExpected);
        }
    }
}

} // namespace IGESOracle_UnitsTestLocal
