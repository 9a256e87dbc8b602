// SPDX-License-Identifier: MIT
// Time of each command's handler on the real form: Draw, Clear, perimeter and area.
#include "surface.h"
#include "triangle.h"
#include "ui_unit1.h"
#include "unit1.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

TForm1* form = nullptr;

void SetTypicalTriangle()
{
    SetVertex(mbLeft, 40, 300);
    SetVertex(mbRight, 300, 300);
    SetVertex(mbMiddle, 170, 60);
}

void Draw(benchmark::State& state)
{
    SetTypicalTriangle();
    for (auto _ : state)
        form->N2Click();
}

void Clear(benchmark::State& state)
{
    for (auto _ : state)
        form->N5Click();
}

void Perimeter(benchmark::State& state)
{
    SetTypicalTriangle();
    for (auto _ : state)
        form->N4Click();
}

void Area(benchmark::State& state)
{
    SetTypicalTriangle();
    for (auto _ : state)
        form->N3Click();
}

void PressOnTheSurface(benchmark::State& state)
{
    for (auto _ : state)
        form->ImageMouseDown(0, {}, 40, 300);
}

}  // namespace

BENCHMARK(Draw);
BENCHMARK(Clear);
BENCHMARK(Perimeter);
BENCHMARK(Area);
BENCHMARK(PressOnTheSurface);

int main(int argc, char* argv[])
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    TForm1 window;
    window.show();
    form = &window;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
