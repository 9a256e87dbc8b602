// Triangle: set three vertices with the mouse, draw the triangle, measure it.
#include "unit1.h"

#include "triangle.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    SetDecimalSeparator(QLocale::system().decimalPoint().toStdString());
    TForm1 Form1;
    Form1.show();
    return application.exec();
}
