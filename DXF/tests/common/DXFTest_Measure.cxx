// Reads a DXF drawing through DXF_Reader and prints the figures of what it
// read (DXFTest_Figures.hxx: triangles, area, polylines, length, box,
// colours, solids, layers), the figures the ezdxf oracle's "measure" gives
// of the drawing, and "read 0" when the reader refused it. The reader's
// warnings and errors go to standard error. The exit code is 0 when the
// figures were printed, 2 on a wrong command line.
//   DXFTest_Measure <input.dxf>

#include <DXFTest_Figures.hxx>

#include <DXFTest_Console.hxx>
#include <DXF_Reader.hxx>

#include <iostream>

int main (int theArgc, char** theArgv)
{
    if (theArgc != 2) {
        std::cerr << "usage: " << theArgv[0] << " <input.dxf>" << std::endl;
        return 2;
    }
    const DXFTest::Console aConsole;
    velto::DXF_Reader                  aReader;
    velto::ModelData_Model             aModel;
    if (!aReader.ReadFile (velto::Base_UTF16String (theArgv[1])) || !aReader.Transfer (aModel)) {
        std::cout << "read 0" << std::endl;
        return 0;
    }
    std::cout << "read 1\n";
    DXFTest::Measure (aModel).Print (std::cout);
    std::cout.flush();
    return 0;
}
