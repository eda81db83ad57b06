// What jni.h leaves to the platform, for 32-bit Windows.
#pragma once

#define JNIEXPORT __declspec(dllexport)
#define JNIIMPORT __declspec(dllimport)
#define JNICALL __stdcall

typedef signed char jbyte;
typedef int jint;
typedef long long jlong;
