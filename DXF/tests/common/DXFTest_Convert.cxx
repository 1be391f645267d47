// Reads a DXF drawing through DXF_Reader and writes what it read as the
// kit's native XML file and as STL: the two outputs the converter's crafted
// set asks of every reader, for the format the converter itself does not
// read. The exit code is 0 when both were written, 1 when the reader or a
// writer refused, 2 on a wrong command line. Without an STL name only the
// XML is written (the STL writer refuses a drawing of lines alone).
//   DXFTest_Convert <input.dxf> <output.xml> [<output.stl>]

#include <DXFTest_Console.hxx>
#include <Base_UTF16String.hxx>
#include <DXF_Reader.hxx>
#include <ModelData_Model.hxx>
#include <STL_Writer.hxx>

#include <iostream>

int main (int theArgc, char** theArgv)
{
    if (theArgc != 3 && theArgc != 4) {
        std::cerr << "usage: " << theArgv[0] << " <input.dxf> <output.xml> [<output.stl>]" << std::endl;
        return 2;
    }
    const DXFTest::Console aConsole;
    velto::DXF_Reader      aReader;
    velto::ModelData_Model aModel;
    if (!aReader.ReadFile (velto::Base_UTF16String (theArgv[1])) || !aReader.Transfer (aModel)) {
        std::cerr << "cannot read " << theArgv[1] << std::endl;
        return 1;
    }
    if (!aModel.Save (velto::Base_UTF16String (theArgv[2]), velto::ModelData_Model::XML)) {
        std::cerr << "cannot write " << theArgv[2] << std::endl;
        return 1;
    }
    if (theArgc == 3) {
        return 0;
    }
    velto::STL_Writer aWriter;
    if (!aWriter.Transfer (aModel) || !aWriter.WriteFile (velto::Base_UTF16String (theArgv[3]))) {
        std::cerr << "cannot write " << theArgv[3] << std::endl;
        return 1;
    }
    return 0;
}
