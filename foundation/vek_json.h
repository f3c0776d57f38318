// JSON documents: the value tree, its member paths, the reader, the writer and the file form.
#pragma once

#include "vek_json_array.h"
#include "vek_json_exception.h"
#include "vek_json_object.h"
#include "vek_json_text.h"
#include "vek_json_types.h"
#include "vek_json_value.h"
